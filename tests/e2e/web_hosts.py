"""The page on real web servers, as a school puts it there: Debian's nginx and Apache, each a
private instance on 127.0.0.1 with its own configuration and logs under a work folder, its
pid and lock files in a short folder of its own, and nothing under /etc or the system's
services touched. Each serves the way its package sets it up out of the box: Debian's own MIME
table, Last-Modified and ETag with no Cache-Control, index.html as the folder's index,
compression as Debian turns it on; or, with setup="readme", set up as the README says, to send
the files' precompressed forms (page/servers/). Over TLS with a throwaway certificate
authority, under a school's name that the browser resolves to 127.0.0.1 by its own means. Each
logs what it sent, which bytes_sent() adds up.

    ca = ThrowawayCA(workdir)                      # zolt.schule.test, signed by a new CA
    host = StaticHost("nginx", workdir, page, prefix="/zolt/", tls=ca).start()
    host.url                                       # https://zolt.schule.test:PORT/zolt/
    host.stop(); host.start()                      # gone, then back on the same port
    host.deploy(other_page)                        # a new build, the server left running
    host.bytes_sent()                              # (responses, bytes) since the last start
    host.stop()

Plain Python 3.11 and Debian's packages nginx, apache2, openssl and libnss3-tools.
"""

import ctypes
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import weakref
import zipfile

import short_folders
from waiting import StepTimeout, wait_until

SCHOOL = "zolt.schule.test"
# The server settings the README gives, included as they are.
SERVER_SETTINGS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "page", "servers")
SETUPS = ("debian", "readme")
START_SECONDS = 20
STOP_SECONDS = 20
# Whom the servers' workers run as when started by root, as Debian's own units have them run
# as www-data: they only read the site, and root may not serve it under Apache at all.
WORKER_USER, WORKER_GROUP = "nobody", "nogroup"


# Every port handed out in this process: a port, and with it an origin, is never handed out
# twice, so no service worker or cache of an earlier host answers for a new one.
_GIVEN_PORTS = set()


def _free_port():
    while True:
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        if port not in _GIVEN_PORTS:
            _GIVEN_PORTS.add(port)
            return port


def _accepting(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1):
            return True
    except OSError:
        return False


def _run(*command, cwd=None):
    result = subprocess.run(command, cwd=cwd, capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")
    return result.stdout


def _end_with_parent():
    """Has the kernel end the server when the driver that started it ends, however it ends:
    nginx writes its title over its environment, so the stage's mark cannot find it there."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


# --- files as a zip and an administrator leave them ----------------------------------------


def unpack_zip(archive, folder):
    """Unpacks `archive` into `folder` as unzip does: each entry with its file time and mode
    from the zip, which zipfile's extractall leaves at the time of unpacking. Returns
    `folder`."""
    os.makedirs(folder, exist_ok=True)
    with zipfile.ZipFile(archive) as zipped:
        entries = zipped.infolist()
        for entry in entries:
            zipped.extract(entry, folder)
        # Deepest first, so that dating a file does not change its folder's time after it.
        for entry in sorted(entries, key=lambda e: e.filename.count("/"), reverse=True):
            path = os.path.join(folder, entry.filename)
            mode = entry.external_attr >> 16 & 0o7777
            if mode:
                os.chmod(path, mode)
            # The zip's DOS time is local time, as unzip reads it.
            stamp = time.mktime(entry.date_time + (0, 0, -1))
            os.utime(path, (stamp, stamp))
    return folder


def date_back(folder, days):
    """Dates every file and folder under `folder`, the folder too, `days` days before now,
    as files copied long ago are."""
    stamp = time.time() - days * 86400
    for where, folders, files in os.walk(folder):
        for name in files + folders:
            os.utime(os.path.join(where, name), (stamp, stamp), follow_symlinks=False)
    os.utime(folder, (stamp, stamp))


def _replace_contents(target, source):
    """Empties `target` and copies `source`'s contents into it, file times kept."""
    os.makedirs(target, exist_ok=True)
    for name in os.listdir(target):
        path = os.path.join(target, name)
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path)
        else:
            os.remove(path)
    shutil.copytree(source, target, dirs_exist_ok=True, symlinks=True)


# --- TLS -----------------------------------------------------------------------------------


class ThrowawayCA:
    """A certificate authority made for one run, and a server certificate it signed for
    `name` and for 127.0.0.1 (so that a browser that cannot resolve the name can be pointed
    at the address). Files, all PEM: `ca_certificate`, `certificate`, `key`."""

    def __init__(self, workdir, name=SCHOOL, days=30):
        self.name = name
        self.folder = os.path.join(os.path.abspath(workdir), "ca")
        os.makedirs(self.folder, exist_ok=True)
        self.ca_certificate = os.path.join(self.folder, "ca.pem")
        self.certificate = os.path.join(self.folder, "server.pem")
        self.key = os.path.join(self.folder, "server.key")
        ca_key = os.path.join(self.folder, "ca.key")
        request = os.path.join(self.folder, "server.csr")
        extensions = os.path.join(self.folder, "server.ext")
        ec = ("-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes")
        _run("openssl", "req", "-x509", *ec, "-keyout", ca_key, "-out", self.ca_certificate,
             "-days", str(days), "-subj", f"/CN=ZOLT throwaway CA for {name}",
             "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign,cRLSign")
        _run("openssl", "req", "-new", *ec, "-keyout", self.key, "-out", request,
             "-subj", f"/CN={name}")
        with open(extensions, "w", encoding="utf-8") as ext:
            ext.write(f"subjectAltName=DNS:{name},IP:127.0.0.1\n"
                      "basicConstraints=critical,CA:FALSE\n"
                      "keyUsage=critical,digitalSignature\n"
                      "extendedKeyUsage=serverAuth\n")
        _run("openssl", "x509", "-req", "-in", request, "-CA", self.ca_certificate,
             "-CAkey", ca_key, "-CAcreateserial", "-days", str(days), "-sha256",
             "-extfile", extensions, "-out", self.certificate)
        os.chmod(self.key, 0o600)

    def nss_home(self, home):
        """Makes `home` a home folder whose NSS database ($HOME/.pki/nssdb, which Chromium on
        Linux reads) trusts this CA for servers, and returns it: give it to Chromium as its
        HOME (web_browsers.Chromium's `home`)."""
        database = os.path.join(os.path.abspath(home), ".pki", "nssdb")
        os.makedirs(database, exist_ok=True)
        if not os.path.exists(os.path.join(database, "cert9.db")):
            _run("certutil", "-N", "-d", f"sql:{database}", "--empty-password")
        _run("certutil", "-A", "-d", f"sql:{database}", "-n", f"ZOLT CA {self.name}",
             "-t", "C,,", "-i", self.ca_certificate)
        return os.path.abspath(home)


# --- the servers ---------------------------------------------------------------------------


NGINX = """\
# nginx.conf as Debian ships it, with every path of its own under the work folder.
{modules}daemon off;
{user}worker_processes auto;
pid {run}/nginx.pid;
error_log {log}/error.log;
events {{
    worker_connections 768;
}}
http {{
    sendfile on;
    tcp_nopush on;
    types_hash_max_size 2048;
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    ssl_protocols TLSv1 TLSv1.1 TLSv1.2 TLSv1.3;
    ssl_prefer_server_ciphers on;
    access_log {log}/access.log;
    log_format sent '$status $bytes_sent $request_uri';
    access_log {log}/sent.log sent;
    gzip on;
    client_body_temp_path {tmp}/body;
    proxy_temp_path {tmp}/proxy;
    fastcgi_temp_path {tmp}/fastcgi;
    uwsgi_temp_path {tmp}/uwsgi;
    scgi_temp_path {tmp}/scgi;
    # Debian's default site.
    server {{
        listen 127.0.0.1:{port}{ssl};
        server_name {name};
{certificates}        root {www};
        index index.html index.htm index.nginx-debian.html;
        location / {{
            try_files $uri $uri/ =404;
{settings}        }}
    }}
}}
"""

NGINX_TLS = """\
        ssl_certificate {certificate};
        ssl_certificate_key {key};
"""

APACHE = """\
# apache2.conf as Debian ships it, its modules and configuration snippets enabled as the
# package enables them; the paths of its own under the work folder, by its envvars.
DefaultRuntimeDir ${{APACHE_RUN_DIR}}
PidFile ${{APACHE_PID_FILE}}
Mutex file:${{APACHE_LOCK_DIR}} default
Timeout 300
KeepAlive On
MaxKeepAliveRequests 100
KeepAliveTimeout 5
{user}HostnameLookups Off
ErrorLog ${{APACHE_LOG_DIR}}/error.log
LogLevel warn
IncludeOptional /etc/apache2/mods-enabled/*.load
IncludeOptional /etc/apache2/mods-enabled/*.conf
{ssl_modules}{modules}Listen 127.0.0.1:{port}
ServerName {name}
<Directory />
    Options FollowSymLinks
    AllowOverride None
    Require all denied
</Directory>
<Directory {www}/>
    Options Indexes FollowSymLinks
    AllowOverride None
    Require all granted
</Directory>
AccessFileName .htaccess
<FilesMatch "^\\.ht">
    Require all denied
</FilesMatch>
{settings}
LogFormat "%v:%p %h %l %u %t \\"%r\\" %>s %O \\"%{{Referer}}i\\" \\"%{{User-Agent}}i\\"" vhost_combined
LogFormat "%h %l %u %t \\"%r\\" %>s %O \\"%{{Referer}}i\\" \\"%{{User-Agent}}i\\"" combined
IncludeOptional /etc/apache2/conf-enabled/*.conf
# Debian's default site.
<VirtualHost 127.0.0.1:{port}>
    DocumentRoot {www}
    ErrorLog ${{APACHE_LOG_DIR}}/error.log
    CustomLog ${{APACHE_LOG_DIR}}/access.log combined
    CustomLog ${{APACHE_LOG_DIR}}/sent.log "%>s %O %U"
{certificates}</VirtualHost>
"""

APACHE_TLS_MODULES = """\
LoadModule socache_shmcb_module /usr/lib/apache2/modules/mod_socache_shmcb.so
LoadModule ssl_module /usr/lib/apache2/modules/mod_ssl.so
SSLSessionCache shmcb:${APACHE_RUN_DIR}/ssl_scache(512000)
"""

APACHE_TLS = """\
    SSLEngine on
    SSLCertificateFile {certificate}
    SSLCertificateKeyFile {key}
"""


NGINX_README_MODULES = "load_module /usr/share/nginx/modules/ngx_http_brotli_static_module.so;\n"
NGINX_README = "            include {settings}/nginx.conf;\n"
APACHE_README_MODULES = "LoadModule rewrite_module /usr/lib/apache2/modules/mod_rewrite.so\n"
APACHE_README = """\
<Directory {site}>
    Include {settings}/apache.conf
</Directory>
"""


def _document_root(kind):
    return tempfile.mkdtemp(prefix=f"zolt-{kind}-www-")


class StaticHost:
    """Debian's nginx or apache2 ("nginx", "apache"), a private instance with its
    configuration and logs under `workdir`/<kind>-<port>, serving a copy of `folder` at the URL
    path `prefix` ("/" or a folder such as "/zolt/") of 127.0.0.1 on a free port, over HTTPS
    for `tls` (a ThrowawayCA) under its name. The copy lives in the server's own document
    root, as an administrator unpacks a build there: a folder of the system's temporary one, so
    that its workers can reach it whatever the work folder's parents allow, removed with the
    host.

    start() serves and returns the host once the server has written its pid and accepts on
    its port; stop() ends it and returns once the port is closed. A start() after a stop()
    serves on the same port, so the page keeps its origin and with it its service worker.
    deploy(folder) replaces what is served by `folder`'s files while the server runs on.
    `url` is the page's address, ending in the prefix; `folder` what was last deployed.
    `setup`: "debian", as the package sets the server up, or "readme", as the README says."""

    def __init__(self, kind, workdir, folder, prefix="/", tls=None, setup="debian"):
        assert kind in ("nginx", "apache"), f"no server {kind!r}"
        assert setup in SETUPS, f"no setup {setup!r}"
        self.setup = setup
        assert prefix.startswith("/") and prefix.endswith("/"), f"a prefix of {prefix!r}"
        self.kind, self.prefix, self.tls = kind, prefix, tls
        self.folder = os.path.abspath(folder)
        self.workdir = os.path.abspath(workdir)
        self.port = None
        self.www = _document_root(kind)
        weakref.finalize(self, shutil.rmtree, self.www, ignore_errors=True)
        # Its pid file, locks and the files of requests under way: a short folder of its own,
        # open to its workers as the work folder's are.
        self.runtime = short_folders.short_folder(kind)
        os.chmod(self.runtime, 0o755)
        weakref.finalize(self, short_folders.remove, self.runtime)
        self._take_port(_free_port())
        self.process = None
        self._deployed = False
        self._started = False

    def _take_port(self, port):
        """The port and the folders named after it, so hosts in one work folder stay apart."""
        self.port = port
        self.home = os.path.join(self.workdir, f"{self.kind}{'-tls' if self.tls else ''}-{port}")
        self.sent_log = os.path.join(self.home, "log", "sent.log")
        self.site = os.path.join(self.www, self.prefix.strip("/"))
        self.log_dir = os.path.join(self.home, "log")
        self.run_dir, self.lock_dir, self.tmp_dir = (
            os.path.join(self.runtime, name) for name in ("run", "lock", "tmp"))

    @property
    def url(self):
        if self.tls:
            return f"https://{self.tls.name}:{self.port}{self.prefix}"
        return f"http://127.0.0.1:{self.port}{self.prefix}"

    @property
    def pid_file(self):
        return os.path.join(self.run_dir, "nginx.pid" if self.kind == "nginx" else "apache2.pid")

    @property
    def error_log(self):
        return os.path.join(self.log_dir, "error.log")

    def bytes_sent(self):
        """The responses and the bytes, headers included, the server has sent since its last
        start."""
        with open(self.sent_log, encoding="utf-8") as log:
            sent = [int(line.split()[1]) for line in log if line.strip()]
        return len(sent), sum(sent)

    def deploy(self, folder):
        """Serves `folder`'s files from now on in place of those served: the site's folder
        emptied and the new files copied in with their times, the server left running, as an
        administrator unpacks a new build over the old one."""
        self.folder = os.path.abspath(folder)
        _replace_contents(self.site, self.folder)
        self._make_readable()
        self._deployed = True
        return self

    def start(self, folder=None):
        """Starts the server, on the port it had before, serving `folder` when given."""
        assert self.process is None, "the server is running"
        try:
            return self._start(folder)
        except _PortTaken:
            # Another process took the free port between its choice and the first start.
            self._take_port(_free_port())
            self._deployed = False
            return self._start(folder)

    def _start(self, folder):
        if folder is not None or not self._deployed:
            self.deploy(folder or self.folder)
        for path in (self.run_dir, self.log_dir, self.lock_dir, self.tmp_dir):
            os.makedirs(path, exist_ok=True)
        for stale in (self.pid_file, self.sent_log):
            if os.path.exists(stale):
                os.remove(stale)
        config, command, env = (self._nginx() if self.kind == "nginx" else self._apache())
        with open(os.path.join(self.home, "server.conf"), "w", encoding="utf-8") as out:
            out.write(config)
        with open(os.path.join(self.log_dir, "console.log"), "ab") as console:
            self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                            stdout=console, stderr=console,
                                            preexec_fn=_end_with_parent)
        deadline = time.monotonic() + START_SECONDS
        while not (os.path.exists(self.pid_file) and _accepting(self.port)):
            if self.process.poll() is not None:
                code, self.process, log = self.process.returncode, None, self._log_tail()
                if not self._started and "Address already in use" in log:
                    raise _PortTaken(log)
                raise RuntimeError(f"{self.kind} ended with {code}:\n{log}")
            if time.monotonic() > deadline:
                self._end()
                raise StepTimeout(f"{self.kind} not serving on port {self.port} within "
                                  f"{START_SECONDS} s:\n{self._log_tail()}")
            time.sleep(0.05)
        self._started = True
        return self

    def stop(self):
        """Ends the server and returns once nothing accepts on its port any more."""
        if self.process is None:
            return
        self._end()
        wait_until(f"port {self.port} closed", lambda: not _accepting(self.port), STOP_SECONDS)

    def _end(self):
        process, self.process = self.process, None
        if process is None or process.poll() is not None:
            return
        process.terminate()  # both end at once on SIGTERM, their workers with them
        try:
            process.wait(STOP_SECONDS)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(STOP_SECONDS)

    def _log_tail(self):
        lines = []
        for name in ("console.log", "error.log"):
            try:
                with open(os.path.join(self.log_dir, name), encoding="utf-8",
                          errors="replace") as log:
                    lines += log.read().splitlines()[-20:]
            except OSError:
                pass
        return "\n".join(lines)

    def _as_root(self):
        return os.geteuid() == 0

    def _make_readable(self):
        """Under root the workers read the site as WORKER_USER: the document root is opened to
        everyone, as /var/www is."""
        if not self._as_root():
            return
        os.chmod(self.www, 0o755)
        for where, folders, files in os.walk(self.www):
            for name in folders:
                os.chmod(os.path.join(where, name), 0o755)
            for name in files:
                path = os.path.join(where, name)
                os.chmod(path, os.stat(path).st_mode | 0o444)

    def _nginx(self):
        tls = self.tls
        readme = self.setup == "readme"
        config = NGINX.format(
            modules=NGINX_README_MODULES if readme else "",
            settings=NGINX_README.format(settings=SERVER_SETTINGS) if readme else "",
            user=f"user {WORKER_USER} {WORKER_GROUP};\n" if self._as_root() else "",
            run=self.run_dir, log=self.log_dir, tmp=self.tmp_dir, port=self.port,
            ssl=" ssl" if tls else "", name=tls.name if tls else "localhost", www=self.www,
            certificates=NGINX_TLS.format(certificate=tls.certificate, key=tls.key)
            if tls else "")
        # -e: nginx opens its error log before it reads the configuration.
        command = ["/usr/sbin/nginx", "-p", self.home, "-e", self.error_log,
                   "-c", os.path.join(self.home, "server.conf")]
        return config, command, dict(os.environ)

    def _apache(self):
        tls = self.tls
        readme = self.setup == "readme"
        config = APACHE.format(
            modules=APACHE_README_MODULES if readme else "",
            settings=APACHE_README.format(site=self.site, settings=SERVER_SETTINGS)
            if readme else "",
            user=f"User {WORKER_USER}\nGroup {WORKER_GROUP}\n" if self._as_root() else "",
            ssl_modules=APACHE_TLS_MODULES if tls else "", port=self.port,
            name=tls.name if tls else "localhost", www=self.www,
            certificates=APACHE_TLS.format(certificate=tls.certificate, key=tls.key)
            if tls else "")
        # The variables Debian's /etc/apache2/envvars sets, for its snippets to read.
        env = dict(os.environ, APACHE_RUN_DIR=self.run_dir, APACHE_PID_FILE=self.pid_file,
                   APACHE_LOCK_DIR=self.lock_dir, APACHE_LOG_DIR=self.log_dir,
                   APACHE_RUN_USER=WORKER_USER, APACHE_RUN_GROUP=WORKER_GROUP, LANG="C")
        command = ["/usr/sbin/apache2", "-d", "/etc/apache2",
                   "-f", os.path.join(self.home, "server.conf"), "-DFOREGROUND"]
        return config, command, env


class _PortTaken(Exception):
    pass
