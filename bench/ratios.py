#!/usr/bin/env python3
"""The measuring half of bench/ratios.sh: runs each step and its anchor in the same run,
interleaved round by round (step, anchor, step, anchor ...) so that a busy spell of the machine
falls on both, and prints a table of now, anchor, ratio and goal. CPU time (user + system) of
the process and its peak resident memory from its resource usage; Google Benchmark's CPU time
for the in-process steps, its repetitions interleaved; and, where time swings with the machine,
callgrind's instruction counts (deterministic) beside the time: time for the reader,
instructions for the verdict."""
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

BUILD = os.path.abspath(sys.argv[1])
QUICK = "--quick" in sys.argv[2:]
# --only=memory: the import, summary and window memory rows alone; --only=startup: the offscreen
# start-up rows alone; --only=startup-x11: the start-up under X with a window manager alone;
# --only=export, --only=score: that command's rows of 100,000 examinees alone, beside iconv.
# --million=FILE: the 1,000,000-row file of those rows, made there when it is missing and kept
# for the next run.
OPTIONS = dict(a[2:].split("=", 1) for a in sys.argv[2:] if a.startswith("--") and "=" in a)
ONLY = OPTIONS.get("only")
ROUNDS = 1 if QUICK else 5
SLOW_ROUNDS = 1 if QUICK else 3
HERE = os.path.dirname(os.path.abspath(__file__))


def program(name):
    return os.path.join(BUILD, name)


def run(command, expected=0, env=None):
    """CPU milliseconds and peak resident kilobytes of one run of `command`."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=env)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != expected:
        sys.exit("failed: " + " ".join(command))
    return (usage.ru_utime + usage.ru_stime) * 1000.0, usage.ru_maxrss


def interleaved(commands, rounds, expected=None):
    """Runs every command once per round, in turn; the median CPU ms and peak KB of each."""
    expected = expected or [0] * len(commands)
    results = [[] for _ in commands]
    for _ in range(rounds):
        for k, command in enumerate(commands):
            results[k].append(run(command, expected[k]))
    return [(statistics.median(r[0] for r in result), statistics.median(r[1] for r in result))
            for result in results]


UNDER_X11 = [os.path.join(HERE, "..", "tools", "under-x11.sh")]


def instructions(command, env=None, wrapper=()):
    """Instructions that `command` executes, counted by callgrind; `wrapper` (UNDER_X11) runs
    valgrind itself."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        subprocess.run(list(wrapper) + ["valgrind", "--tool=callgrind",
                                        "--callgrind-out-file=" + out] + command,
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        with open(out) as counts:
            return int(re.search(r"^summary:\s*(\d+)", counts.read(), re.M).group(1))


def benchmark_cpu_ms(name, pattern):
    """Median CPU time in milliseconds of each benchmark matching `pattern`, the repetitions of
    the benchmarks interleaved."""
    arguments = [program(name), "--benchmark_filter=" + pattern, "--benchmark_format=json"]
    if not QUICK:
        arguments += ["--benchmark_repetitions=%d" % ROUNDS,
                      "--benchmark_enable_random_interleaving=true",
                      "--benchmark_report_aggregates_only=true"]
    output = subprocess.run(arguments, check=True, capture_output=True, text=True).stdout
    figures = {}
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    for entry in json.loads(output)["benchmarks"]:
        if "error_message" in entry:
            sys.exit("%s: %s" % (entry["run_name"], entry["error_message"]))
        if QUICK or entry.get("aggregate_name") == "median":
            figures[entry["run_name"]] = entry["cpu_time"] * scale[entry["time_unit"]]
    return figures


def startup_ms():
    probe = program("startup_probe")
    window, bare = [], []
    for _ in range(ROUNDS + 2):
        for command, into in (([probe], window), ([probe, "--bare"], bare)):
            output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
            into.append(float(output.split()[-1]))
    return statistics.median(window), statistics.median(bare)


ROWS = []


def row(step, now, anchor, ratio, goal, met):
    ROWS.append((step, now, anchor, ratio, goal, "met" if met else "NOT met"))


def field_exit_rows():
    window = benchmark_cpu_ms("bench_window", "BM_FieldExit|BM_PicturesFloor")
    exit_ms, floor_ms = window["BM_FieldExit"], window["BM_PicturesFloor"]
    row("field exit, every score filled", "%.2f ms" % exit_ms,
        "%.2f ms (pictures floor)" % floor_ms, "%.2fx" % (exit_ms / floor_ms), "<= 1.67 ms",
        exit_ms <= 1000 / 60 / 10)


def startup_rows():
    started, bare = startup_ms()
    probe = program("startup_probe")
    window_ir, dialog_ir, bare_ir = (instructions([probe] + option)
                                     for option in ([], ["--start-dialog"], ["--bare"]))
    row("start-up to the painted window", "%.0f ms, %.0f M instr" % (started, window_ir / 1e6),
        "%.0f ms, %.0f M instr (bare window)" % (bare, bare_ir / 1e6),
        "%.2fx time, %.2fx instr" % (started / bare, window_ir / bare_ir), "instr <= 1.6x",
        window_ir <= 1.6 * bare_ir)
    row("first frame without a file (start dialog)", "%.0f M instr" % (dialog_ir / 1e6),
        "%.0f M instr (bare window)" % (bare_ir / 1e6), "%.2fx instr" % (dialog_ir / bare_ir),
        "instr <= 1.6x", dialog_ir <= 1.6 * bare_ir)


def settled_counts(wrapper=()):
    """Paint events of the main window and its widgets, and resizes of the window after it was
    shown, once the start-up has settled."""
    output = subprocess.run(list(wrapper) + [program("startup_probe"), "--settled"], check=True,
                            capture_output=True, text=True).stdout
    return {key: int(value) for key, value in re.findall(r"(\w+)=(\d+)", output)}


def startup_x11_rows():
    """The start-up under Xvfb with a window manager (tools/under-x11.sh) against the same
    start-up offscreen: laid out and painted once, so no more instructions nor paint events; and
    the first frame (the painted window, the painted start dialog) against the bare window under
    X."""
    if shutil.which("Xvfb") is None or shutil.which("openbox") is None:
        row("start-up under X with a window manager", "-", "-", "-", "Xvfb, openbox missing",
            False)
        return
    probe = program("startup_probe")
    x11_ir, offscreen_ir = (instructions([probe, "--settled"], wrapper=wrapper)
                            for wrapper in (UNDER_X11, ()))
    x11_paints, offscreen_paints = settled_counts(UNDER_X11), settled_counts()
    row("start-up under X with a window manager, settled",
        "%.1f M instr, %d paint events, %d resizes" % (
            x11_ir / 1e6, x11_paints["widget_paints"], x11_paints["resizes"]),
        "%.1f M instr, %d paint events (offscreen)" % (
            offscreen_ir / 1e6, offscreen_paints["widget_paints"]),
        "%.2fx instr" % (x11_ir / offscreen_ir), "instr <= offscreen",
        x11_ir <= offscreen_ir and x11_paints["widget_paints"] <= offscreen_paints["widget_paints"])
    window_ir, dialog_ir, bare_ir = (instructions([probe] + option, wrapper=UNDER_X11)
                                     for option in ([], ["--start-dialog"], ["--bare"]))
    for step, figure in (("first frame under X: the painted window", window_ir),
                         ("first frame under X: the start dialog", dialog_ir)):
        row(step, "%.0f M instr" % (figure / 1e6), "%.0f M instr (bare window)" % (bare_ir / 1e6),
            "%.2fx instr" % (figure / bare_ir), "instr <= 1.6x", figure <= 1.6 * bare_ir)


def export_and_score_rows(work, data, file_kb, steps=("export", "score")):
    """Export and score of 100,000 examinees against one iconv pass over the same file; `steps`
    names the ones measured (the rows of --only=export and --only=score)."""
    cli = program("mirda-cli")
    commands = {"export": [cli, "export", data, os.path.join(work, "out.csv"), "--force"],
                "score": [cli, "score", data]}
    iconv = ["iconv", "-f", "CP932", "-t", "UTF-8", data]
    measured = interleaved([commands[step] for step in steps] + [iconv, [cli]], ROUNDS,
                           [0] * len(steps) + [0, 64])
    (iconv_ms, _), (_, bare_kb) = measured[-2:]
    iconv_ir = instructions(iconv)
    for step, (step_ms, step_kb) in zip(steps, measured):
        step_ir = instructions(commands[step])
        row("%s, 100,000 examinees" % step, "%.0f ms, %.0f M instr" % (step_ms, step_ir / 1e6),
            "%.0f ms, %.0f M instr (iconv)" % (iconv_ms, iconv_ir / 1e6),
            "%.2fx time, %.2fx instr" % (step_ms / iconv_ms, step_ir / iconv_ir),
            "instr <= %gx" % INSTRUCTION_GOALS[step],
            step_ir <= INSTRUCTION_GOALS[step] * iconv_ir)
        extra_mb = (step_kb - bare_kb) / 1024.0
        row("%s peak memory above bare" % step, "%.1f MB" % extra_mb,
            "%.1f MB (the file)" % (file_kb / 1024), "%.2fx" % (extra_mb * 1024 / file_kb),
            "<= 1.5x", extra_mb * 1024 <= 1.5 * file_kb)


# Instructions of export and score at most these times one iconv pass over the same file.
INSTRUCTION_GOALS = {"export": 1.3, "score": 3}


def report_rows(work):
    """The report of 1,000 pages against the writer's own deflater compressing its streams
    again; its size per page; and its resident memory at 10,000 pages."""
    cli = program("mirda-cli")
    pages, many = os.path.join(work, "d1k.csv"), os.path.join(work, "d10k.csv")
    for path, count in ((pages, "1000"), (many, "10000")):
        subprocess.run([sys.executable, os.path.join(HERE, "make-examinee-file.py"), path, count],
                       check=True)
    pdf = os.path.join(work, "report.pdf")
    report = [cli, "report", pages, pdf, "--force"]
    run(report)
    report_times, deflate_times = [], []
    for _ in range(SLOW_ROUNDS):
        report_times.append(run(report)[0])
        output = subprocess.run([program("deflate_anchor"), pdf], check=True,
                                capture_output=True, text=True).stdout
        deflate_times.append(float(output.split()[-1]))
    report_ms, deflate_ms = statistics.median(report_times), statistics.median(deflate_times)
    rate = 1000 / (report_ms / 1000)
    row("report, 1,000 pages", "%.0f pages/CPU s" % rate,
        "%.0f pages/CPU s (deflating its own streams)" % (1000 / (deflate_ms / 1000)),
        "%.2fx" % (report_ms / deflate_ms), ">= 1,000 pages/CPU s, <= 2.5x",
        rate >= 1000 and report_ms <= 2.5 * deflate_ms)
    per_page = os.path.getsize(pdf) / 1000 / 1024
    row("report, bytes per page", "%.1f KB" % per_page, "", "", "<= 8 KB", per_page <= 8)
    big = os.path.join(work, "report10k.pdf")
    _, many_kb = interleaved([[cli, "report", many, big, "--force"]], SLOW_ROUNDS)[0]
    row("report, 10,000 pages, resident", "%.1f MB" % (many_kb / 1024),
        "%.0f MB file" % (os.path.getsize(big) / 1024 / 1024), "", "<= 50 MB",
        many_kb <= 50 * 1024)


def memory_rows(work):
    """Peak resident memory of import and summary of a 1,000,000-row data file, against the file
    itself: nothing subtracted (the bare program's own memory is shown beside it); and of the main
    window opening that file and closing, against the file above the bare window's own memory."""
    cli, probe = program("mirda-cli"), program("startup_probe")
    data = OPTIONS.get("million") or os.path.join(work, "d1m.csv")
    if not os.path.exists(data):
        subprocess.run([sys.executable, os.path.join(HERE, "make-examinee-file.py"), data,
                        "1000000"], check=True)
    file_kb = os.path.getsize(data) / 1024.0
    out = os.path.join(work, "imported.csv")
    (import_ms, import_kb), (summary_ms, summary_kb), (_, bare_kb), (window_ms, window_kb), \
        (_, bare_window_kb) = interleaved(
            [[cli, "import", data, out, "--force"], [cli, "summary", data], [cli, "--version"],
             [probe, "--open=" + data], [probe, "--bare"]], SLOW_ROUNDS)
    for step, cpu_ms, peak_kb, goal in (("import", import_ms, import_kb, 2.0),
                                        ("summary", summary_ms, summary_kb, 1.2)):
        row("%s, 1,000,000 rows, peak memory" % step,
            "%.0f MB (%.1f s CPU)" % (peak_kb / 1024, cpu_ms / 1000),
            "%.0f MB file; bare program %.0f MB" % (file_kb / 1024, bare_kb / 1024),
            "%.2fx" % (peak_kb / file_kb), "<= %gx the file" % goal, peak_kb <= goal * file_kb)
    held_kb = window_kb - bare_window_kb
    row("window, 1,000,000 examinees, peak memory",
        "%.0f MB (%.1f s CPU)" % (window_kb / 1024, window_ms / 1000),
        "%.0f MB file; bare window %.0f MB" % (file_kb / 1024, bare_window_kb / 1024),
        "%.2fx above bare" % (held_kb / file_kb), "<= 1.5x the file above bare",
        held_kb <= 1.5 * file_kb)


def commit_rows():
    core = benchmark_cpu_ms("bench_core", "BM_CommitWrite100k|BM_WriteBytesOnce100k")
    commit_ms, bytes_ms = core["BM_CommitWrite100k"], core["BM_WriteBytesOnce100k"]
    row("commit, 100,000 examinees", "%.1f ms" % commit_ms,
        "%.1f ms (bytes written once)" % bytes_ms, "%.2fx" % (commit_ms / bytes_ms), "<= 2x",
        commit_ms <= 2 * bytes_ms)


def main():
    with tempfile.TemporaryDirectory() as work:
        if ONLY == "memory":
            memory_rows(work)
            print_rows()
            return
        if shutil.which("valgrind") is None:
            sys.exit("valgrind is needed for the instruction counts (apt install valgrind)")
        if ONLY == "startup":
            startup_rows()
            print_rows()
            return
        if ONLY == "startup-x11":
            startup_x11_rows()
            print_rows()
            return
        data = os.path.join(work, "d100k.csv")
        subprocess.run([sys.executable, os.path.join(HERE, "make-examinee-file.py"), data],
                       check=True)
        file_kb = os.path.getsize(data) / 1024.0
        if ONLY in INSTRUCTION_GOALS:
            export_and_score_rows(work, data, file_kb, (ONLY,))
            print_rows()
            return
        field_exit_rows()
        startup_rows()
        startup_x11_rows()
        export_and_score_rows(work, data, file_kb)
        report_rows(work)
        commit_rows()
        memory_rows(work)
    print_rows()


def print_rows():
    widths = [max(len(str(r[i])) for r in ROWS + [HEADER]) for i in range(len(HEADER))]
    for line in [HEADER] + ROWS:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(line, widths)).rstrip())


HEADER = ("step", "now", "anchor", "ratio", "goal", "")

if __name__ == "__main__":
    main()
