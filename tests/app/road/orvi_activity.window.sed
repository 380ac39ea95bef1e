s|^screenshot /tmp/kelvaro_orvi_\(.*\)\.png$|screenshot @OUT@/\1.png|
