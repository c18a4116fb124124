#!/usr/bin/env python3
"""Attacks a zovastyle-server from outside, with only what every player has, and prints what each attack cost.

    tools/server_siege.py build/bin/zovastyle-server [ATTACK ...]

ATTACK is one of idle, bodies, slow-headers, slow-body, slow-read, together, flood, moves (all of them by default). Each starts
a server of its own in a fresh folder, holds the attack, and times a real sign-in meanwhile (the median of 20), with
the server's resident memory during the attack and one minute after it. slowhttptest is needed for the slow modes;
SIEGE_FLOOD_SECONDS shortens the flood (60), which on a server without quotas fills gigabytes.
It takes some fifteen minutes; run it on a quiet machine.
"""
import json, os, random, resource, socket, statistics, subprocess, sys, tempfile, threading, time
import http.client

KEY = "the-key-of-the-siege"


class Server:
    def __init__(self, program, folder, arguments=()):
        self.folder = folder
        env = dict(os.environ, ZOVASTYLE_SERVER_KEY=KEY)
        self.process = subprocess.Popen([program, "--data", folder, "--port", "0", *arguments], env=env, stdout=subprocess.PIPE,
                                        stderr=open(os.path.join(folder + ".log"), "w"), text=True)
        line = self.process.stdout.readline()
        self.port = int(line.strip().rsplit(":", 1)[1])

    def stop(self):
        self.process.kill()
        self.process.wait()

    def rss_mb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0

    def database_mb(self, name="server.db"):
        path = os.path.join(self.folder, name)
        return os.path.getsize(path) / 2**20 if os.path.exists(path) else 0

    def ask(self, method, path, bearer, body=None, timeout=60):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        data = None if body is None else json.dumps(body)
        connection.request(method, path, data, {"Authorization": "Bearer " + bearer,
                                                "Content-Type": "application/json"})
        answer = connection.getresponse()
        text = answer.read()
        connection.close()
        return answer.status, (json.loads(text) if text else {})


def sign_in_millis(server):
    start = time.monotonic()
    try:
        status, _ = server.ask("POST", "/v1/auth/device", KEY, {"deviceId": "device-of-the-siege"}, timeout=200)
    except OSError:
        status = 0
    return (time.monotonic() - start) * 1000 if status == 200 else float("inf")


def median_sign_in(server, rounds=20):
    # A server that takes seconds is timed once or twice only, or the run would last hours.
    times = []
    while len(times) < rounds and (len(times) < 2 or max(times) < 5000):
        times.append(sign_in_millis(server))
    return statistics.median(times)


def open_sockets(port, count, first_bytes=b""):
    held = []
    for _ in range(count):
        try:
            held.append(socket.create_connection(("127.0.0.1", port)))
            if first_bytes:
                held[-1].sendall(first_bytes)
        except OSError:
            break
    return held


def report(name, **figures):
    print(json.dumps({"attack": name, **{k: (round(v, 1) if isinstance(v, float) else v)
                                          for k, v in figures.items()}}), flush=True)


def after_a_minute(server, held):
    for sock in held:
        sock.close()
    time.sleep(60)
    return server.rss_mb()


def idle(server, count):
    held = open_sockets(server.port, count)
    time.sleep(1)
    during = server.rss_mb()
    millis = median_sign_in(server)
    report(f"idle-{count}", held=len(held), sign_in_ms=millis, rss_mb=during, rss_after_minute_mb=0.0
           if count < 10000 else after_a_minute(server, held))
    for sock in held:
        sock.close()


def largest_record(server, device):
    """The largest record that the server stores (1 MiB less its quoting, or a limit of its own), with the account."""
    _, session = server.ask("POST", "/v1/auth/device", KEY, {"deviceId": device})
    _, account = server.ask("GET", "/v1/account", session["token"])
    for size in [(1 << 20) - 64, 256 << 10, 200 << 10, 64 << 10]:
        try:
            path = f"/v1/storage/{account['userId']}/saves/probe"
            if server.ask("PUT", path, session["token"], {"value": "x" * size})[0] == 200:
                return size, session, account
        except OSError:
            pass
    raise RuntimeError("the server stores no record of 64 KiB")


def bodies(server):
    # Unfinished storage writes from an account of the attacker's own, as large as it takes, half their body sent.
    size, session, account = largest_record(server, "device-of-the-attacker")
    length = size + 64
    head = (f"PUT /v1/storage/{account['userId']}/saves/avatar HTTP/1.1\r\nHost: x\r\n"
            f"Authorization: Bearer {session['token']}\r\nContent-Length: {length}\r\n\r\n").encode()
    held = open_sockets(server.port, 1000, head + b'{"value":"' + b"a" * (length // 2))
    time.sleep(2)
    during = server.rss_mb()
    millis = median_sign_in(server)
    report("bodies-1000", held=len(held), sign_in_ms=millis, rss_mb=during,
           rss_after_minute_mb=after_a_minute(server, held))


def slow(server, mode):
    flags = {"slow-headers": ["-H"], "slow-body": ["-B", "-t", "POST"], "slow-read": ["-X", "-k", "1"]}[mode]
    url = f"http://127.0.0.1:{server.port}/v1/auth/device" if mode != "slow-read" else \
        f"http://127.0.0.1:{server.port}/v1/settings/production"
    prefix = os.path.join(tempfile.gettempdir(), f"siege-{mode}-{os.getpid()}")
    tool = subprocess.Popen(["slowhttptest", *flags, "-c", "4000", "-r", "400", "-i", "10", "-l", "60", "-u", url,
                             "-g", "-o", prefix, "-p", "3"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(5)
    during = server.rss_mb()
    millis = median_sign_in(server)
    tool.wait()
    # The tool's own record: a row a second, its last column whether the service answered.
    with open(prefix + ".csv") as csv:
        rows = [line.strip().split(",") for line in csv.readlines()[1:] if line.strip()]
    unavailable = sum(1 for row in rows if row[-1] == "0")
    report(mode, sign_in_ms=millis, rss_mb=during, seconds=len(rows), seconds_unavailable=unavailable,
           rss_after_minute_mb=after_a_minute(server, []))


def together(server):
    # Everything at once: idle sockets, unfinished bodies and slow headers.
    size, session, account = largest_record(server, "device-of-the-attacker")
    head = (f"PUT /v1/storage/{account['userId']}/saves/avatar HTTP/1.1\r\nHost: x\r\n"
            f"Authorization: Bearer {session['token']}\r\nContent-Length: {size + 64}\r\n\r\n").encode()
    tool = subprocess.Popen(["slowhttptest", "-H", "-c", "4000", "-r", "400", "-i", "10", "-l", "60", "-u",
                             f"http://127.0.0.1:{server.port}/v1/auth/device", "-p", "3"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    held = open_sockets(server.port, 10000) + open_sockets(server.port, 1000, head + b'{"value":"' + b"a" * (size // 2))
    time.sleep(2)
    during = server.rss_mb()
    millis = median_sign_in(server)
    tool.wait()
    report("together", held=len(held), sign_in_ms=millis, rss_mb=max(during, server.rss_mb()),
           rss_after_minute_mb=after_a_minute(server, held))


def flood(server):
    before = server.database_mb()
    seconds = int(os.environ.get("SIEGE_FLOOD_SECONDS", "60"))
    stop = time.monotonic() + seconds
    counts = {"signed_up": 0, "refused": 0, "objects": 0}
    value = "x" * largest_record(server, "flood-probe-device")[0]

    def one():
        while time.monotonic() < stop:
            try:
                status, session = server.ask("POST", "/v1/auth/device", KEY,
                                             {"deviceId": "flood-%032x" % random.getrandbits(128)})
                if status != 200:
                    counts["refused"] += 1
                    time.sleep(0.01)
                    continue
                counts["signed_up"] += 1
                _, account = server.ask("GET", "/v1/account", session["token"])
                for key in range(8):
                    status, _ = server.ask("PUT", f"/v1/storage/{account['userId']}/saves/k{key}", session["token"],
                                           {"value": value})
                    counts["objects"] += status == 200
            except OSError:
                counts["refused"] += 1

    workers = [threading.Thread(target=one) for _ in range(8)]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()
    # The log of writes is reported apart: its pages are copies of the database's until they are moved in.
    report(f"flood-{seconds}s", database_growth_mb=server.database_mb() - before,
           write_log_mb=server.database_mb("server.db-wal"), object_bytes=len(value), **counts)


def moves(server):
    single = 0
    for round_ in range(100):
        _, session = server.ask("POST", "/v1/auth/device", KEY, {"deviceId": f"mover-{round_:04d}-{os.getpid()}"})
        gate, answers = threading.Barrier(2), []

        def move(new_id):
            gate.wait()
            answers.append(server.ask("PUT", "/v1/account/device", session["token"], {"deviceId": new_id})[0])

        racers = [threading.Thread(target=move, args=(f"moved-{round_:04d}-{side}-{os.getpid()}",))
                  for side in "ab"]
        for racer in racers:
            racer.start()
        for racer in racers:
            racer.join()
        single += sorted(answers) == [200, 409]
    report("moves-100", single_winners=single)


def main():
    program, attacks = sys.argv[1], sys.argv[2:] or ["idle", "bodies", "slow-headers", "slow-body", "slow-read",
                                                     "together", "flood", "moves"]
    resource.setrlimit(resource.RLIMIT_NOFILE, (resource.getrlimit(resource.RLIMIT_NOFILE)[1],) * 2)
    for attack in attacks:
        with tempfile.TemporaryDirectory() as folder:
            # The racing moves need an account a round, beyond the sign-ups that one address may make.
            quota = ["--sign-ups-per-minute", "0"] if attack == "moves" else []
            try:
                server = Server(program, os.path.join(folder, "data"), quota)
            except (ValueError, IndexError):  # A server from before the quotas knows no such option.
                server = Server(program, os.path.join(folder, "data"))
            try:
                report("quiet", sign_in_ms=median_sign_in(server), rss_mb=server.rss_mb())
                if attack == "idle":
                    idle(server, 2000)
                    time.sleep(25)
                    idle(server, 10000)
                elif attack == "bodies":
                    bodies(server)
                elif attack.startswith("slow-"):
                    slow(server, attack)
                elif attack == "together":
                    together(server)
                elif attack == "flood":
                    flood(server)
                elif attack == "moves":
                    moves(server)
            finally:
                server.stop()


if __name__ == "__main__":
    main()
