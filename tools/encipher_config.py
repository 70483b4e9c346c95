#!/usr/bin/env python3
"""Enciphers the client configuration into the streaming asset the game reads.

The plain JSON (by default tools/client_config.json) is enciphered with DES-CBC and PKCS#7 padding
under the key and IV of the "DESKey" resource (resources/DESKey.json) and written as one line of
Base64 to resources/StreamingAssets/Config.json. The openssl command does the ciphering.

    tools/encipher_config.py                      # regenerate the shipped file
    tools/encipher_config.py --check              # exit 1 when the shipped file does not decipher to the plain one
    tools/encipher_config.py --decipher FILE      # print the plain text of an enciphered file
"""
import argparse
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PLAIN = os.path.join(ROOT, "tools", "client_config.json")
KEY_ASSET = os.path.join(ROOT, "resources", "DESKey.json")
OUT = os.path.join(ROOT, "resources", "StreamingAssets", "Config.json")


def key_pair(path):
    with open(path, encoding="utf-8") as f:
        asset = json.load(f)
    key, iv = asset.get("key", ""), asset.get("iv", "")
    if len(key.encode()) != 8 or len(iv.encode()) != 8:
        sys.exit(f"{path}: key and iv must be 8 bytes each")
    return key.encode().hex(), iv.encode().hex()


def openssl(args, data):
    cmd = ["openssl", "enc", "-des-cbc", "-provider", "legacy", "-provider", "default"] + args
    try:
        done = subprocess.run(cmd, input=data, capture_output=True, check=False)
    except FileNotFoundError:
        sys.exit("the openssl command is needed")
    if done.returncode != 0:
        sys.exit("openssl failed: " + done.stderr.decode(errors="replace").strip())
    return done.stdout


def encipher(plain_bytes, key_hex, iv_hex):
    return openssl(["-K", key_hex, "-iv", iv_hex, "-base64", "-A"], plain_bytes).strip()


def decipher(cipher_text, key_hex, iv_hex):
    return openssl(["-d", "-K", key_hex, "-iv", iv_hex, "-base64", "-A"], cipher_text.strip())


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--plain", default=PLAIN)
    p.add_argument("--key", default=KEY_ASSET)
    p.add_argument("--out", default=OUT)
    p.add_argument("--check", action="store_true")
    p.add_argument("--decipher", metavar="FILE")
    a = p.parse_args()
    key_hex, iv_hex = key_pair(a.key)
    if a.decipher:
        with open(a.decipher, "rb") as f:
            sys.stdout.write(decipher(f.read(), key_hex, iv_hex).decode("utf-8"))
        return 0
    with open(a.plain, "rb") as f:
        plain = f.read()
    json.loads(plain.decode("utf-8"))  # refuse to encipher text that is not JSON
    if a.check:
        with open(a.out, "rb") as f:
            shipped = decipher(f.read(), key_hex, iv_hex)
        if json.loads(shipped) != json.loads(plain):
            print(f"{a.out} does not match {a.plain}; run tools/encipher_config.py", file=sys.stderr)
            return 1
        return 0
    os.makedirs(os.path.dirname(a.out), exist_ok=True)
    with open(a.out, "wb") as f:
        f.write(encipher(plain, key_hex, iv_hex) + b"\n")
    print(f"wrote {a.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
