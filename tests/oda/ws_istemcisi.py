"""Real RFC 6455 clients (python3-websockets) against the room host.

Usage: ws_istemcisi.py PORT. Runs the cases one after another and prints one
JSON object with what each saw; the C++ test asserts on it.
"""
import asyncio
import json
import sys
import time

import websockets

PORT = int(sys.argv[1])
URI = f"ws://127.0.0.1:{PORT}/ws"


async def al(ws, tip, sure=5):
    """The next message of that tip, skipping others."""
    while True:
        m = json.loads(await asyncio.wait_for(ws.recv(), sure))
        if m["tip"] == tip:
            return m


async def main():
    sonuc = {}

    async with websockets.connect(URI) as a:
        sonuc["selam"] = await a.recv()
        await a.send(json.dumps({"tip": "katil", "istemciId": "a" * 24, "ad": "Ayşe", "avatar": 2, "renk": 1}))
        sonuc["kabulA"] = await al(a, "katil_kabul")
        async with websockets.connect(URI) as b:
            await b.recv()
            await b.send(json.dumps({"tip": "katil", "istemciId": "b" * 24, "ad": "Bora"}))
            sonuc["kabulB"] = await al(b, "katil_kabul")
            sonuc["lobiA"] = await al(a, "lobi")
            sonuc["lobiB"] = await al(b, "lobi")
            await b.send(json.dumps({"tip": "nabiz", "t": 12345}))
            sonuc["nabiz"] = await al(b, "nabiz_yanit")
            await b.send(json.dumps({"tip": "ayril"}))
            try:
                await asyncio.wait_for(b.recv(), 5)
            except websockets.exceptions.ConnectionClosed:
                sonuc["ayrilKapandi"] = True

    # A refused socket: a second join is not looked at, the close follows.
    async with websockets.connect(URI) as r:
        await r.recv()
        await r.send(json.dumps({"tip": "katil", "istemciId": "kisa"}))
        sonuc["red"] = await al(r, "katil_red")
        t0 = time.monotonic()
        await r.send(json.dumps({"tip": "katil", "istemciId": "c" * 24}))
        sonradan = []
        try:
            while True:
                sonradan.append(json.loads(await asyncio.wait_for(r.recv(), 5)))
        except websockets.exceptions.ConnectionClosed:
            sonuc["redKapanisSn"] = time.monotonic() - t0
        sonuc["redSonrasi"] = sonradan

    # A page of another host must not join; one of this host may.
    try:
        async with websockets.connect(URI, origin="http://kotu.example") as w:
            await w.recv()
            sonuc["yabanciKoken"] = "acildi"
    except websockets.exceptions.InvalidStatusCode as e:
        sonuc["yabanciKoken"] = e.status_code
    async with websockets.connect(URI, origin=f"http://127.0.0.1:{PORT}") as w:
        sonuc["ayniKoken"] = json.loads(await w.recv())["tip"]

    print(json.dumps(sonuc))


asyncio.run(main())
