#!/usr/bin/python3
"""Load on a running numchart-server over loopback, bounded in count and time.

    server_load.py PORT [REQUESTS] [CONNECTIONS] [SLOW_CONNECTIONS]

1. REQUESTS chart requests (PNG, each a different name) over CONNECTIONS kept-alive
   connections: errors, charts a second, 50th and 99th percentile latency.
2. SLOW_CONNECTIONS connections that dribble a header byte every half second while a normal
   request is made: whether and how fast it is answered, and how many slow ones the server
   has cut after its request time.
"""
import http.client
import socket
import statistics
import sys
import threading
import time
import urllib.parse

HOST = "127.0.0.1"
TIME_LIMIT = 300  # seconds for the whole load part


def chart_path(number):
    query = urllib.parse.urlencode({
        "day": 1 + number % 28, "month": 1 + number % 12, "year": 1940 + number % 70,
        "name": "Jan Novak%d" % number, "birth_surname": "Kral", "format": "png",
        "today": "2025-03-07"})
    return "/chart?" + query


def load(port, requests, connections):
    latencies, errors, lock = [], [], threading.Lock()
    next_number = iter(range(requests))
    started = time.monotonic()

    def worker():
        connection = http.client.HTTPConnection(HOST, port, timeout=30)
        while time.monotonic() - started < TIME_LIMIT:
            with lock:
                number = next(next_number, None)
            if number is None:
                break
            begun = time.monotonic()
            try:
                connection.request("GET", chart_path(number))
                response = connection.getresponse()
                body = response.read()
                ok = response.status == 200 and body.startswith(b"\x89PNG")
            except (OSError, http.client.HTTPException) as error:
                ok, body = False, str(error).encode()
                connection.close()
                connection = http.client.HTTPConnection(HOST, port, timeout=30)
            with lock:
                (latencies if ok else errors).append(time.monotonic() - begun)
        connection.close()

    threads = [threading.Thread(target=worker) for _ in range(connections)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    elapsed = time.monotonic() - started
    latencies.sort()
    percentile = lambda p: latencies[min(len(latencies) - 1, int(p * len(latencies)))] * 1000
    print("load: %d chart requests at %d connections: %d answered, %d errors in %.1f s"
          % (requests, connections, len(latencies), len(errors), elapsed))
    if latencies:
        print("load: %.0f charts/s, latency p50 %.1f ms, p99 %.1f ms, mean %.1f ms"
              % (len(latencies) / elapsed, percentile(0.50), percentile(0.99),
                 statistics.mean(latencies) * 1000))
    return not errors and len(latencies) == requests


def slow(port, count):
    sockets = []
    for _ in range(count):
        s = socket.create_connection((HOST, port), timeout=5)
        s.sendall(b"GET /chart?name=a+b HTTP/1.1\r\nHost: x\r\n")
        sockets.append(s)
    dribbling = threading.Event()

    def dribble():
        while not dribbling.is_set():
            for s in sockets:
                try:
                    s.send(b"X")
                except OSError:
                    pass
            time.sleep(0.5)

    dribbler = threading.Thread(target=dribble)
    dribbler.start()
    time.sleep(1)
    begun = time.monotonic()
    connection = http.client.HTTPConnection(HOST, port, timeout=10)
    connection.request("GET", chart_path(1))
    response = connection.getresponse()
    answered = response.status == 200 and response.read().startswith(b"\x89PNG")
    taken = (time.monotonic() - begun) * 1000
    print("slow: with %d connections dribbling bytes, a normal chart request got %s in %.0f ms"
          % (count, response.status, taken))
    # The server cuts senders whose request has not come whole within its request time.
    time.sleep(12)
    dribbling.set()
    dribbler.join()
    cut = 0
    for s in sockets:
        s.settimeout(0.5)
        try:
            cut += s.recv(1) == b""
        except (socket.timeout, ConnectionResetError):
            cut += 0
        s.close()
    print("slow: %d of %d slow connections were cut by the server after about 13 s" % (cut, count))
    return answered


def main():
    port = int(sys.argv[1])
    requests = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    connections = int(sys.argv[3]) if len(sys.argv) > 3 else 32
    slow_count = int(sys.argv[4]) if len(sys.argv) > 4 else 200
    ok = load(port, requests, connections)
    ok = slow(port, slow_count) and ok
    sys.exit(0 if ok else 1)


main()
