"""The results of a run as tables by file and by area, and the survivors with their diffs, on the
terminal and as Markdown files."""
import difflib
from collections import Counter, defaultdict
from pathlib import Path

STATUSES = ["killed", "timed-out", "survived", "equivalent", "did-not-build", "same-code"]


def read_judgements(path: Path) -> dict[str, str]:
    """Survivors judged equivalent (equivalent.txt) or annotated (notes.txt), one a line: the
    mutant's id and the reason."""
    judged = {}
    if path.exists():
        for line in path.read_text().splitlines():
            if line.strip() and not line.startswith("#"):
                identity, _, reason = line.partition(" ")
                judged[identity] = reason.strip()
    return judged


def status_of(result: dict, judged: dict[str, str]) -> str:
    if result["status"] == "survived" and result["id"] in judged:
        return "equivalent"
    return result["status"]


def diff_of(result: dict, source: str) -> str:
    """The mutant as a unified diff of its file, as kept with the result or made from source."""
    if "diff" in result:
        return result["diff"]
    mutated = source[:result["start"]] + result["replacement"] + source[result["end"]:]
    path = result["path"]
    lines = difflib.unified_diff(source.splitlines(keepends=True),
                                 mutated.splitlines(keepends=True), f"a/{path}", f"b/{path}", n=1)
    return "".join(lines)


def table(results: list[dict], judged: dict[str, str], key) -> str:
    counts = defaultdict(Counter)
    for result in results:
        counts[key(result)][status_of(result, judged)] += 1
    width = max([len("total")] + [len(name) for name in counts])
    header = f"| {'':{width}} | " + " | ".join(STATUSES) + " | score |"
    rows = [header, "|" + "---|" * (len(STATUSES) + 2)]
    total = Counter()
    for name in sorted(counts):
        rows.append(_row(name, counts[name], width))
        total.update(counts[name])
    rows.append(_row("total", total, width))
    return "\n".join(rows)


def _row(name: str, counts: Counter, width: int) -> str:
    # The share of the mutants that can differ (built, changed code, not judged equivalent) that
    # a test told apart from the program.
    caught = counts["killed"] + counts["timed-out"]
    tested = caught + counts["survived"]
    score = f"{100 * caught / tested:.0f}%" if tested else "-"
    cells = " | ".join(f"{counts[status]:{len(status)}}" for status in STATUSES)
    return f"| {name:{width}} | {cells} | {score:>5} |"


def survivors_markdown(area: str, results: list[dict], judged: dict[str, str],
                       notes: dict[str, str], heading: str) -> str:
    mine = [r for r in results if r["area"] == area]
    lines = [f"# Surviving mutants: {area}", "", heading, "",
             table(mine, judged, lambda r: r["path"]), ""]
    by_file = defaultdict(list)
    for result in mine:
        if result["status"] == "survived":
            by_file[result["path"]].append(result)
    if not by_file:
        lines.append("No survivor so far.")
    for path in sorted(by_file):
        lines += [f"## {path}", ""]
        for result in sorted(by_file[path], key=lambda r: (r["line"], r["start"])):
            verdict = judged.get(result["id"])
            mark = f" — **equivalent**: {verdict}" if verdict else ""
            if result["id"] in notes:
                mark += f" — note: {notes[result['id']]}"
            lines += [f"### {path}:{result['line']} {result['kind']} `{result['id']}`{mark}", "",
                      "```diff", result["diff"].rstrip("\n"), "```", ""]
    return "\n".join(lines) + "\n"
