#!/usr/bin/env python3
"""Generates the game's balance tables (XML) and the local game configuration (JSON).

    tools/gen_tables.py             write resources/<Name>.xml and resources/Config.json
    tools/gen_tables.py --check     regenerate in memory and verify coverage and references;
                                    also fails when the files on disk differ from the output
    tools/gen_tables.py --simulate  print a rough first-hour timeline of the home economy
    tools/gen_tables.py --out DIR   write under DIR instead of the repository's resources/

Every tunable number lives in the CONSTANTS block below; tools/TABLES.md documents the
formulas. The output is a pure function of those constants (no randomness, no clock), so
re-running the script gives byte-identical files.
"""

import argparse
import json
import math
import os
import sys

# ==================================================================================== CONSTANTS

# --- sizes -----------------------------------------------------------------------------------
PLANE_LEVELS = 41           # number of plane sprites plane00..plane40 in "Atlas/UpPlane"
RANK_LEVELS = 300           # rank tiers 1..300
BATTLE_LEVELS = 420         # playable battle levels 1..420 (life and coin exponents stop at 420)
LEVELS_PER_PLANE = 10       # one more battle plane per ten battle levels
BOSS_EVERY = 5              # battle levels that are multiples of this have a boss
MAP_COUNT = 7               # maps "Map/0".."Map/6" and icons "MapIcon/0".."MapIcon/6"
COMBAT_PLACES = 5           # combat places on the home board

# --- engine rules that the tables must follow (fixed by the game code, not tunable) ------------
BATTLE_LIFE_GROWTH = 1.044  # battle enemy life multiplier per level (exponent clamped to 1..420)
HOME_SPAWN_CD_LOW = 3.0     # home spawn interval below rank HOME_SPAWN_FAST_RANK
HOME_SPAWN_CD_HIGH = 1.5
HOME_SPAWN_FAST_RANK = 6

# --- planes ----------------------------------------------------------------------------------
PRICE_BASE = 100            # coin price of a level-1 plane
PRICE_GROWTH = 1.95         # price factor per plane level (a merge doubles the value: < 2 rewards buying up)
DAMAGE_BASE = 10            # damage per bullet of a level-1 plane
DAMAGE_GROWTH = 1.5         # damage factor per plane level (keeps pace with 1.044^10 per ten battle levels)
SHOOTRATE_BASE = 0.30       # seconds between volleys of a level-1 plane
SHOOTRATE_DECAY = 0.995     # factor per plane level
MOVE_SPEED_BASE = 9.0       # battle steering speed, units per second
MOVE_SPEED_STEP = 0.075     # per plane level
PLANE_LIFE_BASE = 100.0     # battle HP of a level-1 plane
PLANE_LIFE_STEP = 5.0       # per plane level
CE_BASE = 10                # combat power of a level-1 plane
CE_GROWTH = 1.4             # combat power factor per plane level (display scale, kept below int32 limits)
# Weapon kinds in the order planes unlock them; tier I, II, III. 2016 (Other) is never used.
ARMS_SEQUENCE = [2001, 2003, 2005, 2004, 2002,
                 2006, 2008, 2010, 2009, 2007,
                 2011, 2013, 2015, 2014, 2012]
WEAPON_KINDS_PER_TIER = 5   # tier I (2001-2005), II (2006-2010), III (2011-2015)
WEAPON_LEVEL_MAX_BASE = 3   # a plane's base weapon level is its tier: 1, 2 or 3

# --- enemies (shared by the battle table "Enemies" and the home table "BaseEnemyData") -------------
# id, movespeed, inPath, inTroop, hits (battle life in level-1 plane shots), score, crash damage,
# first battle level, first rank.  Path groups and troops use ids >= 2 (see TABLES.md).
ENEMY_KINDS = [
    # id  speed path troop hits score dmg level rank
    (1,  2.0,  0,   0,    3,   10,   10,  1,    1),
    (2,  1.8,  0,   0,    5,   15,   12,  1,    1),
    (3,  2.6,  0,   0,    4,   15,   10,  3,    3),
    (4,  1.4,  0,   0,    9,   25,   18,  6,    6),
    (7,  2.0,  0,   2,    3,   10,   10,  4,    10),
    (9,  3.0,  2,   0,    3,   10,   10,  8,    16),
    (5,  1.2,  0,   0,   14,   35,   25,  11,   22),
    (8,  1.8,  0,   3,    4,   12,   12,  13,   30),
    (10, 3.0,  3,   0,    4,   12,   12,  16,   40),
    (11, 1.6,  0,   0,   12,   40,   20,  21,   55),
    (6,  1.0,  0,   0,   20,   50,   30,  26,   75),
    (12, 0.8,  0,   0,   30,   80,   40,  31,   100),
]
ENEMY_SHOOT_RATE = 0.5      # kept in the row; the game does not read it
LEVEL_ENEMY_WINDOW = 5      # a battle level draws from the newest five unlocked kinds
RANK_ENEMY_WINDOW = 4       # a rank draws from the newest four unlocked kinds

# --- battle levels -----------------------------------------------------------------------------
KILL_TARGET_BASE = 20       # kills of level 1
KILL_TARGET_STEP_LEVELS = 5  # one more kill every five levels
KILL_TARGET_MAX = 60
WAVE_CD_MIN_BASE = 2.0      # shortest pause between waves at level 1, seconds
WAVE_CD_MIN_STEP = 0.01     # shorter by this per level
WAVE_CD_MIN_FLOOR = 0.8
WAVE_CD_SPREAD = 1.5        # cdmax = cdmin + spread
WAVE_SIZE_BASE = 2          # wavemin at level 1
WAVE_SIZE_STEP_LEVELS = 60  # one more enemy per wave every 60 levels
WAVE_SIZE_MAX = 5
WAVE_SIZE_SPREAD = 2        # wavemax (exclusive) = wavemin + spread: sizes wavemin..wavemin+1

# --- bosses --------------------------------------------------------------------------------------
BOSS_KINDS = 6              # boss templates "Boss/Boss_1".."Boss/Boss_6", used in turn
BOSS_LIFE_HITS_BASE = 40    # boss life in level-1 shots at the first boss, times 1.044^level
BOSS_LIFE_HITS_STEP = 0.2   # more shots per level
BOSS_SCORE_BASE = 500
BOSS_SCORE_STEP = 20
BOSS_SPEED = 3.0
BOSS_SHOOTRATE_BASE = 1.5   # pause before each pattern
BOSS_SHOOTRATE_STEP = 0.002
BOSS_SHOOTRATE_FLOOR = 0.6
BOSS_BULLET_DAMAGE_BASE = 10
BOSS_BULLET_DAMAGE_PER_LEVEL = 0.05  # damage grows with the plane's HP (5 per plane level)
# Patterns of each boss kind; 1009 (laser) joins every kind from BOSS_LASER_LEVEL on,
# and from BOSS_EXTRA_LEVEL on each kind adds the pattern after its own in BOSS_EXTRA_ORDER.
BOSS_PATTERNS = {1: [1001, 1003], 2: [1002, 1007], 3: [1004, 1001], 4: [1005, 1006],
                 5: [1008, 1003], 6: [1002, 1004, 1006]}
BOSS_EXTRA_ORDER = [1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008]
BOSS_EXTRA_LEVEL = 100
BOSS_LASER_LEVEL = 50

# --- ranks ---------------------------------------------------------------------------------------
RANK_PLANE_EXPONENT = 0.5   # planned combat-plane level at rank R: 1 + 39 * ((R-1)/299)^0.5
RANK_PLANE_TOP = 40         # planned combat-plane level at the top rank
RANK_COUNT_BASE = 10        # kills to fill the bar at rank 1
RANK_COUNT_STEP = 5         # more kills per rank
RANK_COUNT_MAX = 2000
HOME_KILL_SECONDS = 1.5     # seconds of fire of the planned combat planes per home enemy
HOME_HIT_FRACTION = 0.6     # share of shots that hit a crossing enemy
PROFIT_BASE = 60            # coins per home kill at rank 1
PROFIT_GROWTH = 1.75        # profit factor per planned plane level (below PRICE_GROWTH: later levels take longer)
BANK_KILLS = 400            # saving-pot limit in kills' profit
AGGRESSIVITY_STEP = 0.01    # combat power multiplier: 1 + 0.01 * (R - 1)
RECOMMENDED_FILL = 0.8      # recommended power: 80 % of five planes of the planned level
DIAMONDS_BASE = 10          # diamonds paid for completing rank 1
DIAMONDS_STEP = 1
DIAMONDS_MAX = 60
REST_STRENGTH_BASE = 6      # energy paid for completing a rank (one battle)
REST_STRENGTH_STEP_RANKS = 50
REST_STRENGTH_MAX = 12
OFFLINE_INCOME_FRACTION = 1.0  # offline coins per second = this * online income per second
RANK_NAME_GROUP = 15        # ranks per name key; the badge numbers count 1..15 within a group
RANK_NAME_COUNT = 14        # keys RankName_1..RankName_14; ranks above 200 share the last name

# --- daily tasks (type, target, reward type 0 coins / 1 diamonds, amount) ---------------------------
TASKS = [(1001, 50, 1, 10), (1002, 3, 1, 15), (1003, 3, 1, 10), (1004, 300, 1, 10), (1005, 2, 1, 15)]

# --- achievements --------------------------------------------------------------------------------
MERGE_TARGET_TIERS = [(10, [1, 20, 100]), (25, [1, 10, 30]), (PLANE_LEVELS, [1, 3, 10])]
MERGE_REWARD_BASE = 5       # diamonds of the first target; + 5 per five plane levels
MERGE_REWARD_STEP = 5
MERGE_REWARD_FACTORS = [1, 2, 3]
WATCHAD_TARGETS = [1, 5, 10, 20, 50, 100, 200, 500]
WATCHAD_REWARDS = [10, 15, 20, 25, 30, 40, 50, 80]
KILL_TARGETS = [100, 500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000]
KILL_REWARDS = [10, 20, 30, 40, 50, 60, 80, 100, 150]

# --- local game configuration "Config" ------------------------------------------------------------
CONFIG = {
    "BuyRate": 1.04,
    "BuyMaxLv": 6,
    "BuyMinLv": 10,
    # No "OtherVer": the game is themed as planes, so the plain text keys stand (a theme such as
    # "_Dragon" would pick the keys' variants).
    "SignReward": {"1": 10, "2": 15, "3": 20, "4": 25, "5": 30, "6": 40, "7": 60},
    "LuckySpin": [
        {"itemId": 1, "amount": 10, "randomV": 30},
        {"itemId": 0, "amount": 120, "randomV": 20},
        {"itemId": 1, "amount": 20, "randomV": 15},
        {"itemId": 2, "amount": 0, "randomV": 15},
        {"itemId": 1, "amount": 50, "randomV": 5},
        {"itemId": 0, "amount": 300, "randomV": 15},
    ],
}

# ============================================================================ TABLE DEFINITIONS

# Row classes, fields in declaration order (only the authored ones; computed fields such as
# Prefab and EnemyArray, and saved state such as Progress, are not written).
FIELDS = {
    "Enemies": ["id", "movespeed", "inPath", "inTroop", "life", "score", "damage", "ShootRate"],
    "Boss": ["id", "life", "level", "score", "usingWeapons", "movespeed", "shootrate"],
    "LevelDatas": ["ID", "Level", "MapIndex"],
    "PlaneDatas": ["damage", "shootrate", "arms", "lelver", "id", "CombatEffectiveness",
                   "Weaponlevel", "MoveSpeed", "life"],
    "EnemySpawnDatas": ["id", "count", "cdmin", "cdmax", "wavemin", "wavemax", "EnemyType"],
    "TaskInfos": ["Type", "Target", "RewardType", "RewardAmount"],
    "AchievementInfos": ["Type", "Target", "RewardType", "RewardAmount", "Name", "Detail",
                         "Param", "Targets", "Rewards"],
    "BasePlayData": ["damage", "shootrate", "arms", "lelver", "id", "CombatEffectiveness",
                     "Weaponlevel"],
    "RankData": ["ID", "Level", "Name", "Count", "EnemyBlood", "Profit", "Aggressivity",
                 "Diamonds", "Bank", "Recommended", "RestStrength", "OfflineEarning", "Enemys"],
    "BaseEnemyData": ["id", "movespeed", "inPath", "inTroop"],
    "PlaneData": ["Level", "Price"],
}
TABLE_ORDER = ["Enemies", "Boss", "LevelDatas", "PlaneDatas", "EnemySpawnDatas", "TaskInfos",
               "AchievementInfos", "BasePlayData", "RankData", "BaseEnemyData", "PlaneData"]

INT32_MAX = 2**31 - 1
INT64_MAX = 2**63 - 1
WEAPON_TYPES = range(2001, 2017)
BOSS_WEAPON_TYPES = range(1001, 1010)
TASK_TYPES = [1001, 1002, 1003, 1004, 1005]


# ====================================================================================== FORMULAS

def fmt_num(value, decimals):
    """Fixed-point text without exponent or trailing zeros ("0.3", "12", "1.5")."""
    text = f"{value:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def plane_damage(level):
    return round(DAMAGE_BASE * DAMAGE_GROWTH ** (level - 1))


def plane_shootrate(level):
    return round(SHOOTRATE_BASE * SHOOTRATE_DECAY ** (level - 1), 4)


def plane_arms_index(level):
    return (level - 1) * len(ARMS_SEQUENCE) // PLANE_LEVELS


def plane_arms(level):
    return ARMS_SEQUENCE[plane_arms_index(level)]


def plane_weapon_level(level):
    """1, 2, 3 for the weapon tiers I, II, III (five kinds per tier)."""
    return min(plane_arms_index(level) // WEAPON_KINDS_PER_TIER + 1, WEAPON_LEVEL_MAX_BASE)


def plane_dps(level):
    """Nominal damage per second: bullets per volley equal the weapon level."""
    return plane_damage(level) * plane_weapon_level(level) / plane_shootrate(level)


def plane_dps_continuous(x):
    """Geometric interpolation of the nominal DPS between whole plane levels."""
    lo = max(1, min(PLANE_LEVELS, int(math.floor(x))))
    hi = min(PLANE_LEVELS, lo + 1)
    t = min(max(x - lo, 0.0), 1.0)
    return plane_dps(lo) ** (1 - t) * plane_dps(hi) ** t


def plane_ce(level):
    return round(CE_BASE * CE_GROWTH ** (level - 1))


def plane_price(level):
    return round(PRICE_BASE * PRICE_GROWTH ** (level - 1))


def battle_plane_for_level(level):
    return min(PLANE_LEVELS, (level - 1) // LEVELS_PER_PLANE + 1)


def rank_plane_level(rank):
    """Planned (fractional) plane level of a player at this rank."""
    return 1 + (RANK_PLANE_TOP - 1) * ((rank - 1) / (RANK_LEVELS - 1)) ** RANK_PLANE_EXPONENT


def home_spawn_cd(rank):
    return HOME_SPAWN_CD_LOW if rank < HOME_SPAWN_FAST_RANK else HOME_SPAWN_CD_HIGH


def rank_profit(rank):
    return round(PROFIT_BASE * PROFIT_GROWTH ** (rank_plane_level(rank) - 1))


def rank_enemy_blood(rank):
    return round(HOME_KILL_SECONDS * COMBAT_PLACES * HOME_HIT_FRACTION
                 * plane_dps_continuous(rank_plane_level(rank)))


def rank_aggressivity(rank):
    return round(1 + AGGRESSIVITY_STEP * (rank - 1), 2)


def rank_name(rank):
    if rank > 200:
        group = RANK_NAME_COUNT
    else:
        group = min(RANK_NAME_COUNT - 1, (rank - 1) // RANK_NAME_GROUP + 1)
    return f"RankName_{group}"


def rank_offline_earning(rank):
    per_second = rank_profit(rank) / home_spawn_cd(rank) * OFFLINE_INCOME_FRACTION
    return round(per_second, 2)


def unlocked(kinds, column, value):
    return [k for k in kinds if k[column] <= value]


def boss_weapons(level):
    kind = (level // BOSS_EVERY - 1) % BOSS_KINDS + 1
    patterns = list(BOSS_PATTERNS[kind])
    if level >= BOSS_EXTRA_LEVEL:
        after = BOSS_EXTRA_ORDER[(BOSS_EXTRA_ORDER.index(patterns[-1]) + 1) % len(BOSS_EXTRA_ORDER)
                                 ] if patterns[-1] in BOSS_EXTRA_ORDER else BOSS_EXTRA_ORDER[0]
        if after not in patterns:
            patterns.append(after)
    if level >= BOSS_LASER_LEVEL:
        patterns.append(1009)
    damage = round(BOSS_BULLET_DAMAGE_BASE * (1 + BOSS_BULLET_DAMAGE_PER_LEVEL * level / 10))
    return kind, ";".join(f"{p},{damage}" for p in patterns)


def merge_targets(level):
    for last, targets in MERGE_TARGET_TIERS:
        if level <= last:
            return targets
    raise AssertionError("merge tiers must end at PLANE_LEVELS")


# ======================================================================================== TABLES

def build_tables():
    t = {name: [] for name in TABLE_ORDER}

    for level in range(1, PLANE_LEVELS + 1):
        base = {"damage": plane_damage(level), "shootrate": fmt_num(plane_shootrate(level), 4),
                "arms": plane_arms(level), "lelver": level, "id": level,
                "CombatEffectiveness": plane_ce(level), "Weaponlevel": plane_weapon_level(level)}
        t["BasePlayData"].append(dict(base))
        battle = dict(base)
        battle["MoveSpeed"] = fmt_num(MOVE_SPEED_BASE + MOVE_SPEED_STEP * (level - 1), 3)
        battle["life"] = fmt_num(PLANE_LIFE_BASE + PLANE_LIFE_STEP * (level - 1), 1)
        t["PlaneDatas"].append(battle)
        t["PlaneData"].append({"Level": level, "Price": plane_price(level)})

    for kind in sorted(ENEMY_KINDS):
        eid, speed, path, troop, hits, score, damage, _, _ = kind
        t["BaseEnemyData"].append({"id": eid, "movespeed": fmt_num(speed, 2), "inPath": path,
                                   "inTroop": troop})
        t["Enemies"].append({"id": eid, "movespeed": fmt_num(speed, 2), "inPath": path,
                             "inTroop": troop, "life": hits * DAMAGE_BASE, "score": score,
                             "damage": damage, "ShootRate": fmt_num(ENEMY_SHOOT_RATE, 2)})

    for level in range(1, BATTLE_LEVELS + 1):
        t["LevelDatas"].append({"ID": level, "Level": level, "MapIndex": level % MAP_COUNT})
        kinds = unlocked(ENEMY_KINDS, 7, level)[-LEVEL_ENEMY_WINDOW:]
        cdmin = max(WAVE_CD_MIN_FLOOR, WAVE_CD_MIN_BASE - WAVE_CD_MIN_STEP * (level - 1))
        wavemin = min(WAVE_SIZE_MAX, WAVE_SIZE_BASE + (level - 1) // WAVE_SIZE_STEP_LEVELS)
        t["EnemySpawnDatas"].append({
            "id": level,
            "count": min(KILL_TARGET_MAX, KILL_TARGET_BASE + (level - 1) // KILL_TARGET_STEP_LEVELS),
            "cdmin": fmt_num(cdmin, 2), "cdmax": fmt_num(cdmin + WAVE_CD_SPREAD, 2),
            "wavemin": wavemin, "wavemax": wavemin + WAVE_SIZE_SPREAD,
            "EnemyType": ",".join(str(k[0]) for k in kinds)})
        if level % BOSS_EVERY == 0:
            kind, weapons = boss_weapons(level)
            hits = BOSS_LIFE_HITS_BASE + BOSS_LIFE_HITS_STEP * level
            life = round(hits * DAMAGE_BASE * BATTLE_LIFE_GROWTH ** min(level, 420))
            t["Boss"].append({
                "id": kind, "life": life, "level": level,
                "score": BOSS_SCORE_BASE + BOSS_SCORE_STEP * level, "usingWeapons": weapons,
                "movespeed": fmt_num(BOSS_SPEED, 2),
                "shootrate": fmt_num(max(BOSS_SHOOTRATE_FLOOR,
                                         BOSS_SHOOTRATE_BASE - BOSS_SHOOTRATE_STEP * level), 3)})

    for rank in range(1, RANK_LEVELS + 1):
        kinds = unlocked(ENEMY_KINDS, 8, rank)[-RANK_ENEMY_WINDOW:]
        planned = rank_plane_level(rank)
        profit = rank_profit(rank)
        t["RankData"].append({
            "ID": rank, "Level": rank, "Name": rank_name(rank),
            "Count": min(RANK_COUNT_MAX, RANK_COUNT_BASE + RANK_COUNT_STEP * (rank - 1)),
            "EnemyBlood": rank_enemy_blood(rank), "Profit": profit,
            "Aggressivity": fmt_num(rank_aggressivity(rank), 2),
            "Diamonds": min(DIAMONDS_MAX, DIAMONDS_BASE + DIAMONDS_STEP * (rank - 1)),
            "Bank": profit * BANK_KILLS,
            "Recommended": math.floor(rank_aggressivity(rank) * COMBAT_PLACES * RECOMMENDED_FILL
                                      * CE_BASE * CE_GROWTH ** (planned - 1)),
            "RestStrength": min(REST_STRENGTH_MAX,
                                REST_STRENGTH_BASE + (rank - 1) // REST_STRENGTH_STEP_RANKS),
            "OfflineEarning": fmt_num(rank_offline_earning(rank), 2),
            "Enemys": "[" + ",".join(str(k[0]) for k in kinds) + "]"})

    for ttype, target, reward_type, amount in TASKS:
        t["TaskInfos"].append({"Type": ttype, "Target": target, "RewardType": reward_type,
                               "RewardAmount": amount})

    def achievement(atype, param, name, detail, targets, rewards):
        t["AchievementInfos"].append({
            "Type": atype, "Target": targets[0], "RewardType": 1, "RewardAmount": rewards[0],
            "Name": name, "Detail": detail, "Param": param,
            "Targets": json.dumps(targets, separators=(",", ":")),
            "Rewards": json.dumps(rewards, separators=(",", ":"))})

    achievement(1002, 0, "Achievement_WatchAd_Title", "Achievement_WatchAd_Dec",
                WATCHAD_TARGETS, WATCHAD_REWARDS)
    achievement(1004, 0, "Achievement_Killer_Title", "Achievement_Killer_Dec",
                KILL_TARGETS, KILL_REWARDS)
    for level in range(2, PLANE_LEVELS + 1):
        base = MERGE_REWARD_BASE + MERGE_REWARD_STEP * (level // 5)
        achievement(1001, level, "Achievement_Merge_Title", "Achievement_Merge_Dec",
                    merge_targets(level), [base * f for f in MERGE_REWARD_FACTORS])
    return t


def xml_escape(text):
    return (str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def render_table(name, rows):
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             f"<!-- Generated by tools/gen_tables.py; edit the generator, not this file. -->",
             "<Table>"]
    for row in rows:
        attrs = " ".join(f'{field}="{xml_escape(row[field])}"' for field in FIELDS[name])
        lines.append(f"  <Row {attrs} />")
    lines.append("</Table>")
    return "\n".join(lines) + "\n"


def render_config():
    return json.dumps(CONFIG, indent=2, ensure_ascii=False) + "\n"


def outputs():
    tables = build_tables()
    files = {name + ".xml": render_table(name, tables[name])
             for name in TABLE_ORDER}
    files["Config.json"] = render_config()
    return tables, files


# ========================================================================================= CHECK

def check(tables):
    errors = []

    def err(msg):
        errors.append(msg)

    def keys(name, field):
        return [int(r[field]) for r in tables[name]]

    def coverage(name, field, count):
        got = keys(name, field)
        if sorted(got) != list(range(1, count + 1)):
            missing = sorted(set(range(1, count + 1)) - set(got))
            err(f"{name}: {field} must cover 1..{count} once each (missing {missing[:10]}, "
                f"{len(got)} rows)")

    for name in TABLE_ORDER:
        for i, row in enumerate(tables[name]):
            if list(row.keys()) != FIELDS[name]:
                err(f"{name} row {i}: fields {list(row.keys())} differ from {FIELDS[name]}")

    # Coverage: every plane level and every rank level in the tables indexed by them.
    for name in ("PlaneDatas", "BasePlayData"):
        coverage(name, "lelver", PLANE_LEVELS)
    coverage("PlaneData", "Level", PLANE_LEVELS)
    coverage("RankData", "Level", RANK_LEVELS)
    coverage("LevelDatas", "Level", BATTLE_LEVELS)
    coverage("EnemySpawnDatas", "id", BATTLE_LEVELS)
    if keys("LevelDatas", "Level") != list(range(1, BATTLE_LEVELS + 1)):
        err("LevelDatas: rows must stand in level order (the level dialog reads them by position)")

    # Plane rows: weapons, monotonic growth, integer ranges.
    for name in ("PlaneDatas", "BasePlayData"):
        for r in tables[name]:
            if r["arms"] not in WEAPON_TYPES or r["arms"] == 2016:
                err(f"{name} level {r['lelver']}: arms {r['arms']} is not a weapon type 2001-2015")
            if not 1 <= r["Weaponlevel"] <= 4:
                err(f"{name} level {r['lelver']}: Weaponlevel {r['Weaponlevel']} outside 1..4")
            if float(r["shootrate"]) <= 0:
                err(f"{name} level {r['lelver']}: shootrate must be positive")
    for a, b in zip(tables["BasePlayData"], tables["PlaneDatas"]):
        for field in FIELDS["BasePlayData"]:
            if a[field] != b[field]:
                err(f"plane level {a['lelver']}: {field} differs between BasePlayData and PlaneDatas")
    for name, field in (("BasePlayData", "damage"), ("BasePlayData", "CombatEffectiveness"),
                        ("PlaneData", "Price")):
        values = [int(r[field]) for r in tables[name]]
        if any(b <= a for a, b in zip(values, values[1:])):
            err(f"{name}: {field} must rise with the level")
    dps = [plane_dps(level) for level in range(1, PLANE_LEVELS + 1)]
    if any(b <= a for a, b in zip(dps, dps[1:])):
        err("planes: nominal damage per second must rise with the level")
    top_ce = max(r["CombatEffectiveness"] for r in tables["BasePlayData"])
    top_aggr = max(float(r["Aggressivity"]) for r in tables["RankData"])
    if COMBAT_PLACES * top_ce * top_aggr > INT32_MAX:
        err("combat power of five top planes times the top Aggressivity overflows int32")

    # Enemy references.
    enemy_ids = keys("Enemies", "id")
    base_ids = keys("BaseEnemyData", "id")
    if len(set(enemy_ids)) != len(enemy_ids) or len(set(base_ids)) != len(base_ids):
        err("enemy ids must be unique in Enemies and in BaseEnemyData")
    for name in ("Enemies", "BaseEnemyData"):
        for r in tables[name]:
            if r["inPath"] == 1 or r["inTroop"] == 1:
                err(f"{name} id {r['id']}: path group and troop 1 get the drifting self-movement; use 0 or >= 2")
    for r in tables["EnemySpawnDatas"]:
        ids = [int(x) for x in r["EnemyType"].split(",")]
        for i in ids:
            if i not in enemy_ids:
                err(f"EnemySpawnDatas level {r['id']}: enemy id {i} has no Enemies row")
        if not r["wavemin"] < r["wavemax"]:
            err(f"EnemySpawnDatas level {r['id']}: wavemax (exclusive) must exceed wavemin")
        if not 0 < float(r["cdmin"]) <= float(r["cdmax"]):
            err(f"EnemySpawnDatas level {r['id']}: need 0 < cdmin <= cdmax")
        if r["count"] < 1:
            err(f"EnemySpawnDatas level {r['id']}: count must be positive")
    for r in tables["RankData"]:
        ids = json.loads(r["Enemys"])
        if not ids:
            err(f"RankData level {r['Level']}: empty enemy list")
        for i in ids:
            if i not in base_ids:
                err(f"RankData level {r['Level']}: enemy id {i} has no BaseEnemyData row")
        for field in ("EnemyBlood", "Profit", "Bank"):
            if not 0 < r[field] <= INT64_MAX:
                err(f"RankData level {r['Level']}: {field} outside 1..int64")
        if r["Profit"] * 5 > INT64_MAX:
            err(f"RankData level {r['Level']}: five times Profit overflows int64")
        if float(r["OfflineEarning"]) <= 0:
            err(f"RankData level {r['Level']}: OfflineEarning must be above 0")
        if not 1 <= int(r["Name"].rsplit("_", 1)[1]) <= RANK_NAME_COUNT:
            err(f"RankData level {r['Level']}: name {r['Name']} has no text key")
        for field in ("Count", "Recommended", "Diamonds", "RestStrength"):
            if not 0 < r[field] <= INT32_MAX:
                err(f"RankData level {r['Level']}: {field} outside 1..int32")

    # Battle levels, maps and bosses.
    for r in tables["LevelDatas"]:
        if not 0 <= r["MapIndex"] < MAP_COUNT:
            err(f"LevelDatas level {r['Level']}: MapIndex {r['MapIndex']} outside 0..{MAP_COUNT - 1}")
    boss_levels = keys("Boss", "level")
    expected = list(range(BOSS_EVERY, BATTLE_LEVELS + 1, BOSS_EVERY))
    if boss_levels != expected:
        err(f"Boss: rows must be the levels {BOSS_EVERY}, {2 * BOSS_EVERY}, ... {BATTLE_LEVELS} "
            "(the level list marks multiples of five as boss levels)")
    for r in tables["Boss"]:
        if not 1 <= r["id"] <= BOSS_KINDS:
            err(f"Boss level {r['level']}: id {r['id']} has no template")
        entries = [e.split(",") for e in r["usingWeapons"].split(";")]
        if not entries:
            err(f"Boss level {r['level']}: no weapon entry")
        for e in entries:
            if len(e) != 2 or int(e[0]) not in BOSS_WEAPON_TYPES or int(e[1]) <= 0:
                err(f"Boss level {r['level']}: bad weapon entry {e}")
        if not 0 < r["life"] < 3.4e38:
            err(f"Boss level {r['level']}: life outside float range")

    # Tasks and achievements.
    if keys("TaskInfos", "Type") != TASK_TYPES:
        err(f"TaskInfos: one row per task type {TASK_TYPES}")
    seen = set()
    for r in tables["AchievementInfos"]:
        key = f"{r['Type']}{r['Param']}"
        if key in seen:
            err(f"AchievementInfos: duplicate key {key}")
        seen.add(key)
        targets, rewards = json.loads(r["Targets"]), json.loads(r["Rewards"])
        if not targets or len(targets) != len(rewards):
            err(f"AchievementInfos {key}: Targets and Rewards must be non-empty and of equal length")
        if any(b <= a for a, b in zip(targets, targets[1:])) or targets[0] < 1:
            err(f"AchievementInfos {key}: targets must rise from 1 or more")
        if r["Type"] == 1001 and not 2 <= r["Param"] <= PLANE_LEVELS:
            err(f"AchievementInfos {key}: a merge reaches levels 2..{PLANE_LEVELS}")
        if r["Type"] != 1001 and r["Param"] != 0:
            err(f"AchievementInfos {key}: only merge rows carry a Param")
    merge_params = sorted(r["Param"] for r in tables["AchievementInfos"] if r["Type"] == 1001)
    if merge_params != list(range(2, PLANE_LEVELS + 1)):
        err("AchievementInfos: one merge row per reachable level 2..41")

    # Configuration.
    weights = sum(s["randomV"] for s in CONFIG["LuckySpin"])
    if len(CONFIG["LuckySpin"]) != 6 or weights != 100:
        err(f"Config LuckySpin: six sectors whose weights add up to 100 (got {weights})")
    if sorted(CONFIG["SignReward"]) != [str(d) for d in range(1, 8)]:
        err("Config SignReward: members \"1\" to \"7\"")
    if CONFIG["BuyRate"] <= 1:
        err("Config BuyRate must be above 1")
    return errors


# ====================================================================================== SIMULATE

def simulate(tables, minutes=60):
    """Rough greedy player: buys with the buy button or, when cheaper per merge value, the
    shop's highest coin level; merges every pair at once; a free box every 10 s; the best five
    planes stand on the combat places; ranks up as soon as the bar is full. Battles, videos,
    the saving pot and offline time are left out."""
    ranks = {r["Level"]: r for r in tables["RankData"]}
    prices, buys = {}, {}
    coins, unlock, rank, progress, t = 5000, 1, 1, 0, 0.0
    board, next_spawn, next_box, report, missed = [], 0.0, 10.0, 0.0, 0

    def merge():
        nonlocal unlock
        board.sort()
        i = 0
        while i < len(board) - 1:
            if board[i] == board[i + 1] and board[i] < PLANE_LEVELS:
                board[i:i + 2] = [board[i] + 1]
                unlock = max(unlock, board[i])
                board.sort()
                i = 0
            else:
                i += 1

    def price_of(idx):
        return prices.get(idx, plane_price(idx + 1))

    while t < minutes * 60:
        while len(board) < 15:
            button = 0 if unlock <= 5 else (1 if unlock == 6 else
                                            (unlock - 6 if unlock <= 8 else unlock - 7))
            shop = max(unlock - 4, 1) - 1
            idx = min((button, shop), key=lambda i: price_of(i) / 2 ** i)
            if coins < price_of(idx):
                break
            coins -= price_of(idx)
            prices[idx] = int(price_of(idx) * (1.04 if idx == 0 else CONFIG["BuyRate"]))
            board.append(idx + 1)
            merge()
        if t >= next_box and len(board) < 15:
            top = unlock - 8
            box = 0 if top < 1 else (max(unlock - 15, 1) + top) // 2 - 1
            board.append(box + 1)
            merge()
            next_box = t + 10.0
        if t >= next_spawn:
            row = ranks[rank]
            dps = sum(plane_dps(lv) for lv in board[-COMBAT_PLACES:]) * HOME_HIT_FRACTION
            if dps * 3.0 >= row["EnemyBlood"]:
                coins += row["Profit"]
                progress += 1
                if progress >= row["Count"] and rank < RANK_LEVELS:
                    rank, progress = rank + 1, 0
            else:
                missed += 1
            next_spawn += home_spawn_cd(rank)
        if t >= report:
            print(f"{int(t // 60):3d} min  top plane {unlock:2d}  rank {rank:3d}  coins {coins:>16,}"
                  f"  profit/kill {ranks[rank]['Profit']:>12,}  missed {missed}")
            report += 300
        t += 0.5


# ========================================================================================== MAIN

def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="verify; write nothing")
    parser.add_argument("--simulate", action="store_true", help="print a first-hour timeline")
    parser.add_argument("--out", default=os.path.join(root, "resources"), help="output folder")
    args = parser.parse_args()

    tables, files = outputs()
    if args.simulate:
        simulate(tables)
        return 0
    if args.check:
        errors = check(tables)
        again = outputs()[1]
        if again != files:
            errors.append("output differs between two runs (not deterministic)")
        for rel, text in files.items():
            path = os.path.join(args.out, rel)
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        errors.append(f"{path} is stale: run tools/gen_tables.py")
            except OSError as e:
                errors.append(f"{path}: {e.strerror}")
        for e in errors:
            print("error:", e, file=sys.stderr)
        print(f"{len(errors)} problem(s) in {len(files)} files" if errors else
              f"ok: {len(files)} files, "
              + ", ".join(f"{n} {len(tables[n])}" for n in TABLE_ORDER))
        return 1 if errors else 0

    errors = check(tables)
    if errors:
        for e in errors:
            print("error:", e, file=sys.stderr)
        return 1
    for rel, text in files.items():
        path = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        tmp = path + ".tmp"
        with open(tmp, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        os.replace(tmp, path)
    print(f"wrote {len(files)} files under {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
