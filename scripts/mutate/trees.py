"""Build trees for mutants: each a copy of the checkout's files with its own core-only build,
configured once; a mutant is written into a copy, built, tested and taken out again there."""
import filecmp
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import time
from pathlib import Path

from mutants import Mutant

CONFIGURE_OPTIONS = [
    "-G", "Ninja",
    # Optimised as a user's build is, with the asserts kept and no debug information, so that a
    # mutant the compiler cancels out leaves the object files byte for byte the same.
    "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_FLAGS_RELEASE=-O2",
    "-DSURIETTIVE_WINDOW=OFF", "-DBUILD_TESTING=ON", "-DSURIETTIVE_BENCHMARKS=OFF",
    # A mutant that only warns (a variable left unused) is still tested.
    "-DSURIETTIVE_WERROR=OFF",
]
BUILD_TIME_LIMIT = 1800
# Tests that check the build rather than the core, and cannot pass without the window.
NOT_CORE_TESTS = re.compile(r"^(layers\.|InstallPutsEverythingInPlace$)")
# "  7/613 Test   #7: Name ...........   Passed    0.01 sec", the name perhaps with blanks.
RESULT_LINE = re.compile(
    r"^ *\d+/\d+ Test +#(\d+): .*?\s(Passed|\*\*\*\w+|Failed|Not Run).*?([\d.]+) sec$",
    re.MULTILINE)


class Stopped(Exception):
    """The run was interrupted while this tree was busy."""


def tracked_files(checkout: Path) -> list[str]:
    listing = subprocess.run(["git", "-C", str(checkout), "ls-files", "-z"], check=True,
                             capture_output=True).stdout.decode()
    return [path for path in listing.split("\0") if path and (checkout / path).is_file()]


class Tree:
    def __init__(self, root: Path, number: int, options: list[str]):
        self.root = root / f"tree-{number}"
        self.options = options
        self.source = self.root / "src"
        self.build = self.root / "build"
        self.process: subprocess.Popen | None = None
        self.stopping = False
        self.baseline: dict[str, str] = {}

    # -- setting up --------------------------------------------------------------------------

    def synchronise(self, checkout: Path, files: list[str]) -> None:
        """The checkout's files, copying only those that differ so that the build stays."""
        wanted = set(files)
        for path in files:
            target = self.source / path
            if not target.exists() or not filecmp.cmp(checkout / path, target, shallow=False):
                target.parent.mkdir(parents=True, exist_ok=True)
                # A fresh time: the objects of a mutant left here are older and rebuilt.
                shutil.copy(checkout / path, target)
        for directory, _, names in os.walk(self.source):
            for name in names:
                path = os.path.relpath(os.path.join(directory, name), self.source)
                if path not in wanted:
                    os.remove(os.path.join(directory, name))

    def configure_and_build(self) -> None:
        self.root.mkdir(parents=True, exist_ok=True)
        with open(self.root / "setup.log", "w") as log:
            subprocess.run(["cmake", "-S", str(self.source), "-B", str(self.build),
                            *CONFIGURE_OPTIONS, *self.options], check=True, stdout=log, stderr=log)
        ok, output = self._build()
        if not ok:
            raise RuntimeError(f"the unmutated build fails in {self.build}:\n{output[-3000:]}")
        self.baseline = {path: digest for path, digest, _ in self._objects()}

    def test_list(self) -> list[dict]:
        """Each test as its number, name and the program it runs."""
        listing = subprocess.run(["ctest", "--test-dir", str(self.build), "--show-only=json-v1"],
                                 check=True, capture_output=True).stdout
        tests = []
        for number, test in enumerate(json.loads(listing)["tests"], start=1):
            command = test.get("command") or ["?"]
            tests.append({"number": number, "name": test["name"],
                          "program": os.path.basename(command[0])})
        return tests

    def baseline_times(self, numbers: list[int], jobs: int) -> dict[int, tuple[bool, float]]:
        """Whether each test passes on the unmutated build, and how long it takes."""
        output = self._ctest(numbers, jobs=jobs, timeout_per_test=600, limit=3600,
                             stop_on_failure=False)[1]
        results = {}
        for number, status, seconds in RESULT_LINE.findall(output):
            results[int(number)] = (status == "Passed", float(seconds))
        return results

    # -- one mutant --------------------------------------------------------------------------

    def run(self, mutant: Mutant, numbers: list[int], timeout_per_test: float,
            limit: float) -> tuple[str, str]:
        """The mutant's fate: killed, survived, timed-out, did-not-build or same-code, with the
        output that tells why."""
        path = self.source / mutant.path
        original = path.read_text()
        started = time.time()
        try:
            _write(path, mutant.applied_to(original))
            ok, output = self._build()
            if not ok:
                if "Error running test executable" in output:
                    return "killed", output  # the listing of a test program failed
                return "did-not-build", output
            if not self._changed_objects(started):
                return "same-code", "every object file as before"
            passed, output, hung = self._ctest(numbers, jobs=1, timeout_per_test=timeout_per_test,
                                               limit=limit, stop_on_failure=True)
            if hung:
                return "timed-out", output
            return ("survived" if passed else "killed"), output
        finally:
            _write(path, original)

    def stop(self) -> None:
        self.stopping = True
        process = self.process
        if process and process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)

    # -- helpers -----------------------------------------------------------------------------

    def _changed_objects(self, since: float) -> bool:
        return any(self.baseline.get(path) != digest
                   for path, digest, modified in self._objects() if modified >= since)

    def _objects(self):
        for directory, _, names in os.walk(self.build):
            for name in names:
                if name.endswith(".o"):
                    path = os.path.join(directory, name)
                    with open(path, "rb") as file:
                        digest = hashlib.sha1(file.read()).hexdigest()
                    yield path, digest, os.stat(path).st_mtime

    def _build(self) -> tuple[bool, str]:
        code, output, _ = self._call(["ninja", "-C", str(self.build), "-j1"], BUILD_TIME_LIMIT)
        return code == 0, output

    def _ctest(self, numbers, jobs, timeout_per_test, limit, stop_on_failure):
        command = ["ctest", "--test-dir", str(self.build), "-j", str(jobs),
                   "--timeout", str(round(timeout_per_test)),
                   "-I", "0,0,0," + ",".join(map(str, numbers))]
        if stop_on_failure:
            command.append("--stop-on-failure")
        code, output, over_limit = self._call(command, limit)
        return code == 0, output, over_limit or "***Timeout" in output

    def _call(self, command: list[str], limit: float) -> tuple[int, str, bool]:
        if self.stopping:
            raise Stopped()
        # A session of its own: Ctrl+C reaches the script alone, which ends the whole group.
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        try:
            output, _ = self.process.communicate(timeout=limit)
            over_limit = False
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            output, _ = self.process.communicate()
            over_limit = True
        if self.stopping:
            raise Stopped()
        return self.process.returncode, output.decode(errors="replace"), over_limit


def _write(path: Path, text: str) -> None:
    """Whole or not at all: an interruption never leaves half a file."""
    temporary = path.with_name(path.name + ".mutate-tmp")
    temporary.write_text(text)
    os.replace(temporary, path)
