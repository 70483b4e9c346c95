#!/usr/bin/env python3
"""A loopback stand-in for the game's three HTTP services, for the binary's headless runs.

It plays the game centre ("/api": the session report, the heartbeat, the order list, order creation
and pay results), the publisher's user centre (user-name login) and its ad feed (an ad, its picture,
its reward). Every request is appended to LOG as one JSON line {"path", "A", "P", "fields"}. It binds
127.0.0.1 on a free port, writes the port to PORT_FILE, and stops by itself after MAX_REQUESTS
requests or MAX_SECONDS seconds, so that a run can neither loop on it nor hang on it.

    online_services_server.py PORT_FILE LOG [MAX_REQUESTS] [MAX_SECONDS]
"""
import json
import struct
import sys
import threading
import time
import urllib.parse
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def png(width, height):
    """A small picture: a blue field with a yellow band, as PNG bytes."""
    rows = b""
    for y in range(height):
        band = height // 3 <= y < 2 * height // 3
        pixel = b"\xff\xd0\x40" if band else b"\x30\x70\xd0"
        rows += b"\x00" + pixel * width

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


CATALOGUE = [
    {"id": 201, "name": "Handful of diamonds", "payload": [60], "order": 1, "usPrice": 0.99, "cnPrice": 6,
     "info": {"name": "Handful of diamonds", "desc": "60 diamonds", "img": "Diamond1", "type": 0}},
    {"id": 202, "name": "Pouch of diamonds", "payload": [330], "order": 2, "usPrice": 4.99, "cnPrice": 30,
     "info": {"name": "Pouch of diamonds", "desc": "330 diamonds", "img": "Diamond2", "type": 0}},
]


class State:
    lock = threading.Lock()
    requests = 0
    orders = {}  # orderId -> catalogue id
    log = None
    max_requests = 200


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def record(self, fields):
        with State.lock:
            State.requests += 1
            entry = {"path": self.path.split("?")[0], "A": fields.get("A", ""), "fields": sorted(fields)}
            try:
                entry["P"] = json.loads(fields.get("P", "null"))
            except ValueError:
                entry["P"] = None
            State.log.write(json.dumps(entry, ensure_ascii=False) + "\n")
            State.log.flush()
            return State.requests <= State.max_requests

    def send(self, body, kind="application/json"):
        data = body if isinstance(body, bytes) else json.dumps(body, ensure_ascii=False).encode()
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        if not self.record({}):
            return self.send_error(503)
        if self.path.startswith("/ad.png"):
            return self.send(png(64, 36), "image/png")
        self.send_error(404)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        raw = self.rfile.read(length).decode("utf-8", "replace")
        fields = {k: v[0] for k, v in urllib.parse.parse_qs(raw, keep_blank_values=True).items()}
        if not self.record(fields):
            return self.send_error(503)
        path = self.path.split("?")[0]
        if path == "/api":
            action = fields.get("A", "")
            p = json.loads(fields.get("P", "{}") or "{}")
            if action == "Client.Report":
                return self.send({"P": {"hbTime": 0, "config": {"SupportIAP": True}}})
            if action == "Order.GetList":
                return self.send({"P": CATALOGUE})
            if action == "Order.CreateOrder":
                with State.lock:
                    order_id = "T-%d" % (len(State.orders) + 1)
                    State.orders[order_id] = p.get("id")
                return self.send({"P": {"orderId": order_id, "usPrice": 0.99, "cnPrice": 6}})
            if action == "Order.GetPayResult":
                with State.lock:
                    paid = [{"orderId": oid, "count": 1,
                             "payload": next(c["payload"] for c in CATALOGUE if c["id"] == cid)}
                            for oid, cid in State.orders.items()]
                return self.send({"P": paid})
            return self.send({"P": {}})
        if path == "/ucenter/user/login_with_username":
            return self.send({"code": 0, "data": {"open_id": "open-1", "token": "tok-secret"}})
        if path == "/api/Adv/get_adv":
            port = self.server.server_address[1]
            return self.send({"code": 1, "data": {"id": 7, "type": 1, "url": "https://example.com/app",
                                                  "img": "http://127.0.0.1:%d/ad.png" % port}})
        if path == "/api/Adv/get_adv_reward":
            return self.send({"code": 1, "data": {"reward": True}})
        self.send_error(404)


def main():
    port_file, log_path = sys.argv[1], sys.argv[2]
    State.max_requests = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    max_seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 60
    State.log = open(log_path, "a", encoding="utf-8")
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    import os
    os.replace(port_file + ".tmp", port_file)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    deadline = time.time() + max_seconds
    while time.time() < deadline:
        time.sleep(0.1)
    server.shutdown()


if __name__ == "__main__":
    main()
