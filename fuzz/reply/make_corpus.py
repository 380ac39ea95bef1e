#!/usr/bin/env python3
# Writes the seed corpus of fuzz_reply: per game, the start-up (the player
# record, then the start-up lists, every field at its default), the start-up
# with the first shown buttons pressed, and for every reply of the catalogue
# the start-up followed by that reply, once with its defaults and once refused.
# Replies are picked by their place in the catalogue, so run it again when a
# catalogue changes: fuzz/reply/make_corpus.py (from the repository root).
import re, os, sys
root = sys.argv[1] if len(sys.argv) > 1 else "."
out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "fuzz/reply/corpus")
os.makedirs(out, exist_ok=True)
def replies(header, macro):
    s = open(os.path.join(root, header)).read()
    body = s[s.index('#define ' + macro):]
    body = body[:body.index('\n\n')]
    return re.findall(r'X\((\w+),', body)
orvi = replies('net/protocol/QuonGameProtocolClient.h', 'QUON_GAME_REPLIES')
suvex = replies('net/protocol/GameProtocolClient.h', 'SUVEX_GAME_REPLIES')
orvi_start = ['SC_PlayerItemList','SC_MarketChargeList','SC_PlayerSignInfo','SC_BillActivityList','SC_PlayerWechatList',
 'SC_PlayerPhoneList','SC_PlayerMainSchemeList','SC_MailList','SC_PlayerClothesList','SC_PlayerCharacterList',
 'SC_PlayerInstanceList','SC_PlayerMemory','SC_LastCharacterFavorRankList','SC_PlayerInvitationInfo','SC_PlayerVipInfo']
suvex_start = ['SC_PlayerMainSchemeList','SC_PlayerScheduleList','SC_PlayerAffairList','SC_PlayerWechatList',
 'SC_PlayerPhoneList','SC_PlayerItemList','SC_PlayerSignInfo','SC_PlayerMemory','SC_PlayerWorkPlanList',
 'SC_PlayerEventList','SC_MarketChargeList','SC_BillActivityList','SC_BillBoard','SC_PlayerClothesList']
def step(kind, arg, payload=b''):
    return bytes([kind, arg, len(payload) >> 8, len(payload) & 255]) + payload
def frames(n=1, mode=0):
    return step(4, mode * 8 + (n - 1))
def reply(names, name, payload=b''):
    return step(0, names.index(name), payload)
def startup(game, names, start):
    # The player record present (result 0, the record's flag 1), then the lists.
    s = bytes([game]) + reply(names, 'SC_PlayerInfo', b'\x00\x01') + frames()
    for n in start:
        s += reply(names, n)
    return s + frames(8)
for game, names, start, tag in ((0, orvi, orvi_start, 'orvi'), (1, suvex, suvex_start, 'suvex')):
    for n in start: assert n in names, n
    base = startup(game, names, start)
    open(os.path.join(out, tag + '_start_up'), 'wb').write(base)
    # The home's buttons pressed one after the other.
    open(os.path.join(out, tag + '_clicks'), 'wb').write(base + b''.join(step(5, i) + frames(4) for i in range(12)))
    for n in names:
        open(os.path.join(out, tag + '_' + n), 'wb').write(base + reply(names, n) + frames(4) + reply(names, n, b'\x02\x05') + frames(2, 2))
