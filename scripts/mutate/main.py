"""Mutation testing of the core: plants sampled mutants one at a time into copies of the source
tree, builds them in parallel trees, runs the tests of the mutant's area and tallies the results.
scripts/mutate.sh is the way in; its header says how to use it."""
import argparse
import fnmatch
import json
import random
import re
import signal
import sys
import threading
import time
from collections import defaultdict, deque
from pathlib import Path

import report
from mutants import Mutant, mutants_of
from trees import NOT_CORE_TESTS, Stopped, Tree, tracked_files

# Each area: its folder, and the tests that cover it as a regular expression over
# "<program> <test name>" (the program that CTest runs: a test executable, or cmake and bash for
# the command-line checks).
AREAS = {
    "extended": ("core/1-extended/",
                 r"^(test-core|test-core-soft-extended-differential|test-reference-\S+"
                 r"|test-exact-texts) |^\S+ count-program\."),
    "counting": ("core/2-counting/",
                 r"^(test-core|test-reference-\S+|test-exact-texts) |^\S+ count-program\."),
    "text": ("core/3-text/",
             r"^(test-core|test-reference-\S+|test-exact-texts) |^\S+ count-program\."),
    "exact": ("core/2-exact/", r"^test-exact |^\S+ count-program\."),
    "exact-texts": ("core/4-exact-texts/", r"^test-exact-texts |^\S+ count-program\."),
}
# CTest's closing list: "  17 - SurjectionsTest.Zero (Failed)".
FAILED_TEST = re.compile(r"^\s*\d+ - (.+?) \([^()]*\)$", re.MULTILINE)
# A test's time-out: this many times its time on the unmutated build, and at least this long.
TIMEOUT_FACTOR = 10
TIMEOUT_FLOOR = 30


def area_of(path: str) -> str:
    return next(area for area, (folder, _) in AREAS.items() if path.startswith(folder))


def arguments():
    parser = argparse.ArgumentParser(prog="scripts/mutate.sh", description=__doc__)
    parser.add_argument("--seed", type=int, required=True, help="the sample's random seed")
    parser.add_argument("--count", type=int, required=True, help="how many mutants to run")
    parser.add_argument("--jobs", type=int, default=4, help="parallel build trees (default 4)")
    parser.add_argument("--files", default="*",
                        help="only the core's files whose path matches this glob")
    parser.add_argument("--out", type=Path, default=None,
                        help="build trees and results (default: build-mutate in the checkout)")
    parser.add_argument("--report", type=Path, default=None,
                        help="where summary.md and survivors-<area>.md go (default: --out)")
    parser.add_argument("--cmake", action="append", default=[], metavar="OPTION",
                        help="one more option for the trees' configure, e.g. "
                             "--cmake=-DSURIETTIVE_EXACT_BIGINT=cpp_int for the page's and "
                             "Windows' big numbers (repeatable; use an --out of its own)")
    parser.add_argument("--report-only", action="store_true",
                        help="write the reports of the results so far, and run nothing")
    return parser.parse_args()


def candidate_files(checkout: Path, files: list[str], pattern: str) -> list[str]:
    folders = tuple(folder for folder, _ in AREAS.values())
    return sorted(path for path in files
                  if path.startswith(folders) and path.endswith((".cpp", ".h"))
                  and fnmatch.fnmatch(path, pattern))


def sample(by_file: dict[str, list[Mutant]], count: int, seed: int) -> list[Mutant]:
    """Stratified by file: half the mutants shared equally among the files, the other half in
    proportion to what each file allows."""
    random_source = random.Random(seed)
    files = [path for path in sorted(by_file) if by_file[path]]
    if count < len(files):
        files = sorted(random_source.sample(files, count))
    if not files:
        return []
    equal_share = max(1, count // (2 * len(files)))
    quota = {path: min(len(by_file[path]), equal_share) for path in files}
    spare = {path: len(by_file[path]) - quota[path] for path in files}
    left = count - sum(quota.values())
    while left > 0 and any(spare.values()):
        total_spare = sum(spare.values())
        shares = {path: min(spare[path], max(1, left * spare[path] // total_spare))
                  for path in files if spare[path]}
        for path in sorted(shares, key=lambda p: -spare[p]):
            share = min(shares[path], left)
            quota[path] += share
            spare[path] -= share
            left -= share
    chosen = []
    for path in files:
        chosen += random_source.sample(by_file[path], quota[path])
    return chosen


class Run:
    def __init__(self, options):
        self.checkout = Path(__file__).resolve().parents[2]
        self.out = (options.out or self.checkout / "build-mutate").resolve()
        self.report_dir = (options.report or self.out).resolve()
        self.options = options
        self.results_path = self.out / f"results-seed{options.seed}-count{options.count}.jsonl"
        self.lock = threading.Lock()
        self.results: list[dict] = []
        self.started = time.time()
        self.total = 0

    def prepare(self):
        self.out.mkdir(parents=True, exist_ok=True)
        self.report_dir.mkdir(parents=True, exist_ok=True)
        files = tracked_files(self.checkout)
        core_files = candidate_files(self.checkout, files, self.options.files)
        self.sources = {path: (self.checkout / path).read_text() for path in core_files}
        by_file = {path: mutants_of(path, self.sources[path]) for path in core_files}
        chosen = sample(by_file, self.options.count, self.options.seed)
        self.total = len(chosen)
        if self.options.report_only:
            # Every result kept, whichever sample it came from.
            self.results = self._with_diffs(_read_results(self.results_path, None))
            self.total = len(self.results)
            return
        self.results = self._with_diffs(
            _read_results(self.results_path, {m.identity for m in chosen}))
        done = {r["id"] for r in self.results}
        queues = defaultdict(deque)
        for mutant in chosen:
            if mutant.identity not in done:
                queues[mutant.path].append(mutant)
        self.queues = queues
        print(f"{self.total} mutants from {len(core_files)} files, {len(done)} done before; "
              f"setting up {self.options.jobs} build trees in {self.out}", flush=True)
        self.trees = [Tree(self.out, k + 1, self.options.cmake)
                      for k in range(self.options.jobs)]
        setups = [threading.Thread(target=self._set_up, args=(tree, files)) for tree in self.trees]
        for thread in setups:
            thread.start()
        for thread in setups:
            thread.join()
        if any(not tree.baseline for tree in self.trees):
            sys.exit("a build tree could not be set up; see its setup.log")
        self._select_tests()

    def _with_diffs(self, results: list[dict]) -> list[dict]:
        """Results written before their diffs were kept: the diff from today's file."""
        for result in results:
            if "diff" not in result and result["path"] in self.sources:
                result["diff"] = report.diff_of(result, self.sources[result["path"]])
        return results

    def _set_up(self, tree: Tree, files: list[str]):
        try:
            tree.synchronise(self.checkout, files)
            tree.configure_and_build()
        except Exception as error:  # reported once every tree has tried
            print(f"{tree.root}: {error}", file=sys.stderr)

    def _select_tests(self):
        tests = [t for t in self.trees[0].test_list() if not NOT_CORE_TESTS.match(t["name"])]
        wanted = {area: [t for t in tests if re.search(regex, f"{t['program']} {t['name']}")]
                  for area, (_, regex) in AREAS.items()}
        numbers = sorted({t["number"] for area in wanted.values() for t in area})
        baseline = self.trees[0].baseline_times(numbers, self.options.jobs)
        failing = sorted(t["name"] for t in tests
                         if t["number"] in numbers and not baseline.get(t["number"], (0,))[0])
        if failing:
            print(f"{len(failing)} tests left out, failing without a mutant: "
                  + ", ".join(failing[:5]) + (" ..." if len(failing) > 5 else ""), flush=True)
        self.tests = {}
        for area, selected in wanted.items():
            passing = [t["number"] for t in selected if baseline.get(t["number"], (0,))[0]]
            seconds = [baseline[n][1] for n in passing]
            per_test = max(TIMEOUT_FLOOR, TIMEOUT_FACTOR * max(seconds, default=0))
            limit = TIMEOUT_FLOOR + 3 * TIMEOUT_FACTOR * sum(seconds)
            self.tests[area] = (passing, per_test, limit)
            print(f"{area}: {len(passing)} tests, {sum(seconds):.1f} s in a row unmutated",
                  flush=True)

    def work(self, tree: Tree):
        current = None
        while True:
            with self.lock:
                # The same file as before where it has mutants left: only its objects rebuild.
                if not self.queues.get(current):
                    remaining = [path for path in self.queues if self.queues[path]]
                    if not remaining:
                        return
                    current = max(remaining, key=lambda p: len(self.queues[p]))
                mutant = self.queues[current].popleft()
            numbers, per_test, limit = self.tests[area_of(mutant.path)]
            began = time.time()
            try:
                status, output = tree.run(mutant, numbers, per_test, limit)
            except Stopped:
                return
            self._record(mutant, status, time.time() - began, FAILED_TEST.findall(output))

    def _record(self, mutant: Mutant, status: str, seconds: float, failed: list[str]):
        result = {"id": mutant.identity, "path": mutant.path, "line": mutant.line,
                  "start": mutant.start, "end": mutant.end, "original": mutant.original,
                  "replacement": mutant.replacement, "kind": mutant.kind,
                  "area": area_of(mutant.path), "status": status, "seconds": round(seconds, 1)}
        result["diff"] = report.diff_of(result, self.sources[mutant.path])
        if failed:
            result["failed"] = failed[:3]
        with self.lock:
            self.results.append(result)
            with open(self.results_path, "a") as file:
                file.write(json.dumps(result) + "\n")
            shown = mutant.original.splitlines()[0] if mutant.original.strip() else mutant.original
            print(f"[{len(self.results):4}/{self.total}] {status:13} {mutant.path}:{mutant.line} "
                  f"{shown!r} -> {mutant.replacement.strip()!r} ({seconds:.1f} s)", flush=True)
            self.write_reports()

    def write_reports(self):
        judged = report.read_judgements(self.report_dir / "equivalent.txt")
        notes = report.read_judgements(self.report_dir / "notes.txt")
        elapsed = (time.time() - self.started) / 60
        written = time.strftime("%H:%M UTC", time.gmtime())
        heading = (f"Seed {self.options.seed}, {len(self.results)} of {self.total} mutants run "
                   f"(files {self.options.files!r}); written {written}, {elapsed:.0f} min into "
                   f"this session. "
                   f"Equivalence judgements: equivalent.txt beside this file; other remarks on "
                   f"survivors: notes.txt.")
        for area in AREAS:
            markdown = report.survivors_markdown(area, self.results, judged, notes, heading)
            _replace(self.report_dir / f"survivors-{area}.md", markdown)
        summary = ["# Mutation run", "", heading, "", "## By area", "",
                   report.table(self.results, judged, lambda r: r["area"]), "", "## By file", "",
                   report.table(self.results, judged, lambda r: r["path"]), ""]
        _replace(self.report_dir / "summary.md", "\n".join(summary))

    def print_summary(self):
        judged = report.read_judgements(self.report_dir / "equivalent.txt")
        print("\nBy file:\n" + report.table(self.results, judged, lambda r: r["path"]))
        print("\nBy area:\n" + report.table(self.results, judged, lambda r: r["area"]))
        survivors = [r for r in self.results if r["status"] == "survived"]
        for result in sorted(survivors, key=lambda r: (r["path"], r["line"], r["start"])):
            verdict = judged.get(result["id"])
            print(f"\n{result['path']}:{result['line']} {result['kind']} {result['id']}"
                  + (f" (equivalent: {verdict})" if verdict else ""))
            print(result["diff"], end="")
        print(f"\nResults: {self.results_path}\nReports: {self.report_dir}")


def _read_results(path: Path, wanted: set[str] | None) -> list[dict]:
    results = []
    if path.exists():
        for line in path.read_text().splitlines():
            try:
                result = json.loads(line)
            except json.JSONDecodeError:
                continue  # a line cut short by an interruption: its mutant runs again
            if wanted is None or result["id"] in wanted:
                results.append(result)
    return results


def _replace(path: Path, text: str):
    temporary = path.with_name(path.name + ".tmp")
    temporary.write_text(text)
    temporary.replace(path)


def main():
    options = arguments()
    run = Run(options)
    # Ctrl+C and a plain kill alike take the mutants out, even where the shell that started the
    # script in the background left SIGINT ignored.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    try:
        run.prepare()
        if options.report_only:
            run.write_reports()
            run.print_summary()
            return
        workers = [threading.Thread(target=run.work, args=(tree,)) for tree in run.trees]
        for worker in workers:
            worker.start()
        while any(worker.is_alive() for worker in workers):
            for worker in workers:
                worker.join(timeout=0.5)
    except KeyboardInterrupt:
        print("\nInterrupted: taking the mutants out of the build trees...", file=sys.stderr)
        for tree in getattr(run, "trees", []):
            tree.stop()
        for worker in threading.enumerate():
            if worker is not threading.current_thread():
                worker.join()
        run.write_reports()
        run.print_summary()
        print("Run the same command again to go on where this one stopped.", file=sys.stderr)
        sys.exit(130)
    run.write_reports()
    run.print_summary()


if __name__ == "__main__":
    main()
