#!/usr/bin/env python3
"""Writes the preference store of a player who has finished the tutorial and signed in today.

The values go in as the game stores its saved values: under the MD5 hex of the key, as Base64 of the
AES-CBC ciphertext (zero padding) with the key and IV of the "AESKey" resource; the openssl command
does the ciphering. Keys already in the file are kept.

    seed_record.py DATA_DIR SOURCE_DIR
"""
import hashlib
import json
import os
import subprocess
import sys
import time


def main():
    data_dir, src = sys.argv[1], sys.argv[2]
    with open(os.path.join(src, "resources", "AESKey.json"), encoding="utf-8") as f:
        asset = json.load(f)
    key, iv = asset["key"].encode().hex(), asset["iv"].encode().hex()

    def cipher(text):
        raw = text.encode()
        raw += b"\0" * (-len(raw) % 16)
        done = subprocess.run(["openssl", "enc", "-aes-128-cbc", "-K", key, "-iv", iv, "-nopad", "-base64", "-A"],
                              input=raw, capture_output=True, check=True)
        return done.stdout.decode().strip()

    now = str(int(time.time()))
    values = {
        "DataJson": json.dumps({"ExploreHelp": True, "CombatHelp": True, "PlayHelp": True, "GameHelp": True,
                                "BuyHelp1": True, "BuyHelp2": True, "MergePlaneHelp": True, "AutoMergeHelp": True,
                                "SpeedX2Help": True,
                                # Saved an hour ahead: no time away, so no offline-earnings dialog covers the screen.
                                "OfflineTime": int(time.time()) + 3600}),
        "LastSignTime": now, "SignDayNum": "1", "LastFreeTime": now, "LuckyAdCount": "0",
    }
    path = os.path.join(data_dir, "prefs.json")
    store = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            store = json.load(f)
    for k, v in values.items():
        store[hashlib.md5(k.encode()).hexdigest()] = cipher(v)
    os.makedirs(data_dir, exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(store, f, indent=2)


if __name__ == "__main__":
    main()
