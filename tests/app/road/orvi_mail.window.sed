s|^screenshot /tmp/kelvaro_orvi_mail.png$|screenshot @OUT@/mail.png|
s|^screenshot /tmp/kelvaro_orvi_mail_read.png$|screenshot @OUT@/mail_read.png|
s|^screenshot /tmp/kelvaro_orvi_bag.png$|screenshot @OUT@/bag.png|
s|^screenshot /tmp/kelvaro_orvi_mail_after_read.png$|screenshot @OUT@/mail_after_read.png|
