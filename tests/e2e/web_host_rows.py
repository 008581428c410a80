"""Rows for ZOLT's web package as a school serves it: the zip unpacked with its file times
onto Debian's own nginx at the site's root, Apache in a folder /zolt/, and Apache over HTTPS
under the school's name, each serving as the package sets it up, and nginx and Apache once
more set up as the README says, to send the files' precompressed forms; the page driven in
Chromium, WebKitGTK or Firefox.

Usage: /usr/bin/python3 web_host_rows.py OUTPUT_DIR --zip ZOLT-WEB.zip --browser NAME
       --changed-build PAGE_FOLDER [--repeat N]
Each server gets "Summe" 1000, a demo, the page offline (opened, its service worker done,
the server stopped, the page loaded again from the worker's cache, the server started again)
and an update: the zip's page dated weeks back, then the changed build deployed over it; and
a first visit on an origin of its own, whose bytes on the wire, as the server logged them,
print as "hosts: NAME: a first visit moved ...". The servers set up as the README says send
each file's .br or .gz form to whoever asks for it, and the file itself to whoever does not,
with the file's own type, each decoding to the file; nginx's short visits keep the update.
Over plain HTTP the page is at 127.0.0.1, which browsers treat as a secure origin as they do
no other plain address. Each server's rows run N times in a row in a browser session of its
own, with no retry, and print as the other tables' do; the run ends with "N passed, N failed".
"""

import argparse
import gzip
import os
import signal
import subprocess
import sys
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shared_rows import summe_1000  # noqa: E402
from steps import expect_pane, run_command, sum_report  # noqa: E402
from table import Counts, Row, as_row, named_rows, outcome, row_with, run_table  # noqa: E402
from web_browsers import BROWSERS  # noqa: E402
from web_checks import looked_for_build, runs_offline, wait_worker  # noqa: E402
from web_harness import WebDesktop, WebZolt  # noqa: E402
from web_hosts import SCHOOL, StaticHost, ThrowawayCA, unpack_zip  # noqa: E402
from web_updates import short_visits_row, update_row  # noqa: E402
from web_window import demo_figure  # noqa: E402


class Served:
    """One server as a WebDesktop's server, its page at 127.0.0.1 in place of the school's
    name for a browser that cannot be told the name's address, or at the school's name
    (`by_name`) in place of 127.0.0.1, where plain HTTP is no secure origin."""

    def __init__(self, host, by_address=False, by_name=None):
        self.host = host
        self.by_address = by_address
        self.by_name = by_name

    @property
    def url(self):
        if self.host.tls and self.by_address:
            return self.host.url.replace(f"//{self.host.tls.name}:", "//127.0.0.1:", 1)
        if self.by_name:
            return self.host.url.replace("//127.0.0.1:", f"//{self.by_name}:", 1)
        return self.host.url

    def start(self):
        self.host.start()
        return self

    def deploy(self, folder):
        self.host.deploy(folder)

    def stop(self):
        self.host.stop()


@row_with(seconds=120)
def offline(zolt, out):
    """Loaded once, the page runs from its service worker's cache with the server gone, and
    from the server again once it is back."""
    host = zolt.desktop.server.host
    runs_offline(zolt, host, host.start)
    zolt.reload()
    looked_for_build(zolt)
    run_command(zolt, "Summe", "3")
    expect_pane(zolt, sum_report(3, 6))


def like(template, folder):
    """A new server like `template`, serving `folder`, on an origin of its own."""
    return StaticHost(template.kind, template.workdir, folder, template.prefix,
                      tls=template.tls, setup=template.setup)


def update_on(template, served, short_visits=False):
    """The update rows on a server like `template`, a new one for each row, on an origin of
    its own, reached as `served` (a Served's options) says; or, with `short_visits`, the
    short visits' row."""
    def host_of(folder):
        return Served(like(template, folder).start(), **served)
    if short_visits:
        return short_visits_row("update_arrives_on_short_visits", host_of)
    return update_row("update_arrives", host_of)


def first_visit_bytes(name, template, served):
    """A row: a first visit on a server like `template`, on an origin of its own, until the
    page's worker has installed; prints what the server sent for it."""
    def row(zolt, out):
        host = like(template, template.folder).start()
        try:
            zolt.start(url=Served(host, **served).url)
            cached = wait_worker(zolt)
            assert isinstance(cached, list) and cached, f"nothing cached: {cached}"
            looked_for_build(zolt)
            responses, sent = host.bytes_sent()
            print(f"hosts: {name}: a first visit moved {sent / 1000:.1f} KB in {responses} "
                  f"responses, the worker's install included", flush=True)
        finally:
            host.stop()
        zolt.start()
    return Row("first_visit_bytes", row)


def decoded(body, encoding):
    if encoding == "gzip":
        return gzip.decompress(body)
    if encoding == "br":
        return subprocess.run(["brotli", "--decompress", "--stdout", "-"], input=body,
                              capture_output=True, check=True, timeout=60).stdout
    assert encoding in (None, "identity"), f"an encoding of {encoding!r}"
    return body


def fetched(url, accept):
    request = urllib.request.Request(url, headers={"Accept-Encoding": accept} if accept else {})
    with urllib.request.urlopen(request, timeout=30) as response:
        return response.headers, response.read()


def precompressed_served(zolt, out):
    """Each file with a compressed form beside it goes out as that form to whoever asks for
    it and as itself to whoever asks for none, with the file's own type, and decodes to the
    file; so does the folder's own address."""
    host = zolt.desktop.server.host
    site = host.site
    names = sorted(name[:-3] for name in os.listdir(site) if name.endswith(".br"))
    assert names, f"no precompressed files in {site}"
    wrong = []
    for name in names + [""]:
        with open(os.path.join(site, name or "index.html"), "rb") as original:
            content = original.read()
        plain, _ = fetched(host.url + name, None)
        for accept, encoding in (("br", "br"), ("gzip", "gzip"), ("gzip, deflate, br", "br"),
                                 (None, None)):
            headers, body = fetched(host.url + name, accept)
            seen = (headers.get("Content-Encoding"), headers.get("Content-Type"))
            if seen != (encoding, plain.get("Content-Type")) or \
                    decoded(body, seen[0]) != content:
                wrong.append((name or "./", accept, seen, len(body)))
            if accept and "Accept-Encoding" not in headers.get("Vary", ""):
                wrong.append((name or "./", accept, "no Vary: Accept-Encoding"))
    assert not wrong, f"(file, asked for, sent as, bytes) {wrong}"


def on_host(name, entry):
    """The row `entry`, a Row or a plain function, on the server `name`, named after both and
    bounded as `entry` is, its page loaded afresh, its screenshots in a folder of the server's
    own."""
    row = as_row(entry)

    def hosted(zolt, out):
        zolt.start()
        folder = os.path.join(out, name)
        os.makedirs(folder, exist_ok=True)
        row.run(zolt, folder)
    return Row(f"{name}_{row.name}", hosted, row.seconds)


def server_version(kind):
    command = ["/usr/sbin/nginx", "-v"] if kind == "nginx" else ["/usr/sbin/apache2", "-v"]
    said = subprocess.run(command, capture_output=True, text=True, timeout=10)
    words = (said.stdout + said.stderr).split()
    return next((word for word in words if word.startswith(("nginx/", "Apache/"))), kind)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--zip", required=True, help="the web package, zolt-<version>-web.zip")
    parser.add_argument("--browser", choices=sorted(BROWSERS), required=True)
    parser.add_argument("--changed-build", required=True,
                        help="the page built from a copy with one source line changed")
    parser.add_argument("--repeat", type=int, default=1)
    args = parser.parse_args()
    output = os.path.abspath(args.output)
    os.makedirs(output, exist_ok=True)
    # The stage's timeout ends the driver with SIGTERM: the browser, its driver, the servers
    # and the X server are ended on the way out.
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(143))

    work = os.path.join(output, "hosts")
    page = os.path.join(unpack_zip(args.zip, os.path.join(work, "unpacked")), "zolt")
    ca = ThrowawayCA(work, SCHOOL)
    hosts = {"nginx": StaticHost("nginx", work, page, "/"),
             "apache_zolt": StaticHost("apache", work, page, "/zolt/"),
             "https": StaticHost("apache", work, page, "/", tls=ca),
             "nginx_readme": StaticHost("nginx", work, page, "/", setup="readme"),
             "apache_readme": StaticHost("apache", work, page, "/zolt/", setup="readme")}
    everywhere = (summe_1000, demo_figure, offline)
    rows_of = {name: everywhere for name in hosts}
    for name in ("nginx_readme", "apache_readme"):
        rows_of[name] = (precompressed_served, summe_1000, offline)
    served = {name: {"by_address": args.browser == "webkit"} for name in hosts}
    if "names" in BROWSERS[args.browser].capabilities:
        # Plain HTTP under the school's name is no secure origin: no service worker, so an
        # update there reaches the next load through the page's own look at its markup.
        hosts["http_school"] = StaticHost("nginx", work, page, "/")
        rows_of["http_school"] = (summe_1000,)
        served["http_school"] = {"by_name": ca.name}
        resolve = {ca.name: "127.0.0.1"}
        if args.browser == "chromium":
            options = {"home": ca.nss_home(os.path.join(work, "home")), "resolve": resolve}
        else:  # Firefox trusts the CA through its own profile's NSS database
            options = {"authorities": [ca.ca_certificate], "resolve": resolve}
    else:
        # WebKitGTK resolves names only through the system's resolver, which a test may not
        # change, and takes a server's certificate only for a host it is given.
        options = {"certificates": [("127.0.0.1", ca.certificate)]}
        print(f"hosts: WebKit cannot be told the address of {ca.name}: its HTTPS rows reach "
              f"the school's server at 127.0.0.1, with the server's certificate given to it",
              flush=True)
    versions = {kind: server_version(kind) for kind in ("nginx", "apache")}
    counts = Counts()
    wanted = named_rows()
    for name, host in hosts.items():
        rows = (*rows_of[name], update_on(host, served[name]))
        if name != "http_school":  # with no worker, there is no install to wait for
            rows += (first_visit_bytes(name, host, served[name]),)
        if name == "nginx":
            rows += (update_on(host, served[name], short_visits=True),)
        table = [on_host(name, row) for row in rows]
        if wanted and not wanted & {row.name for row in table}:
            continue  # ZOLT_ROWS names only other servers' rows
        scheme = "HTTPS" if host.tls else "HTTP"
        server = Served(host, **served[name])
        print(f"hosts: {name}: {versions[host.kind]} over {scheme} at {host.prefix}, "
              f"{server.url.split('//')[1].split(':')[0]}", flush=True)
        # A browser session of its own for each server: WebKit's session was seen to empty
        # the first origins' caches once a third origin had cached the page.
        desktop = WebDesktop(os.path.join(output, name, "session"), page, args.browser,
                             server=server, browser_options=options,
                             changed_build=args.changed_build)
        counts += run_table(table, None, output, args.repeat, desktop,
                            lambda desktop, binary: WebZolt(desktop))
    return outcome(counts, f"{args.browser} on web servers")

if __name__ == "__main__":
    sys.exit(main())
