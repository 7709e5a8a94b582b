#!/usr/bin/env python3
"""A portal on loopback whose secure connection cannot be trusted.

Usage: tls-server.py STATE-FOLDER [SECONDS [PORT]]
Makes a self-signed certificate for 127.0.0.1 (with openssl) in the folder,
listens for TLS on 127.0.0.1 on PORT (a free one when it is 0 or not given)
and writes the port to STATE-FOLDER/port once it listens. Every event goes to STATE-FOLDER/log, one
line each: "accepted" for a connection, "handshake failed: WHY" when the
client gave up on the certificate, "handshake" when it went on, and
"request LINE" for a request line received over it (answered with a small
page). Ends when STATE-FOLDER/stop appears, or after SECONDS (120; 0: never).
"""
import os
import socket
import ssl
import subprocess
import sys
import threading
import time


def log(folder, text):
    with open(os.path.join(folder, "log"), "a") as out:
        out.write(text + "\n")


def serve(folder, context, client):
    try:
        client.settimeout(10)
        try:
            secure = context.wrap_socket(client, server_side=True)
        except (ssl.SSLError, OSError) as error:
            log(folder, "handshake failed: %s" % error)
            return
        log(folder, "handshake")
        data = b""
        while b"\r\n" not in data and len(data) < 8192:
            chunk = secure.recv(4096)
            if not chunk:
                break
            data += chunk
        if data:
            log(folder, "request " + data.split(b"\r\n", 1)[0].decode("latin-1"))
            body = b"<html><title>spoofed</title><body>spoofed login</body></html>"
            secure.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: %d\r\n"
                           b"Connection: close\r\n\r\n%s" % (len(body), body))
        secure.close()
    except OSError as error:
        log(folder, "connection failed: %s" % error)
    finally:
        client.close()


def main():
    folder = sys.argv[1]
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 120
    port = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    os.makedirs(folder, exist_ok=True)
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                    "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(16)
    listener.settimeout(0.2)
    with open(os.path.join(folder, "port.new"), "w") as out:
        out.write("%d\n" % listener.getsockname()[1])
    os.replace(os.path.join(folder, "port.new"), os.path.join(folder, "port"))
    end = time.time() + seconds if seconds else float("inf")
    while time.time() < end and not os.path.exists(os.path.join(folder, "stop")):
        try:
            client, _ = listener.accept()
        except socket.timeout:
            continue
        log(folder, "accepted")
        threading.Thread(target=serve, args=(folder, context, client), daemon=True).start()
    listener.close()


if __name__ == "__main__":
    main()
