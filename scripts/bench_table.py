#!/usr/bin/env python3
"""Prints one table from the benchmark results (Google Benchmark JSON files), one folder per pass:
    bench_table.py LABEL=FOLDER [LABEL=FOLDER ...]      e.g. "15 cores=build/bench-results/all"
Columns: measure, cores (the pass), figure, the memcpy of one 1080 x 1920 frame timed beside that
figure in the same run, ratio (to the memcpy, or to the reference the row names), goal, holds. A row
whose frames drew nothing says "draws nothing" and never holds; a row that was not measured says why."""
import glob
import json
import os
import re
import sys


def load(folder):
    runs = {}
    for path in glob.glob(os.path.join(folder, "*.json")):
        name = os.path.basename(path)[: -len(".json")]
        try:
            with open(path) as f:
                benchmarks = json.load(f).get("benchmarks", [])
        except (OSError, ValueError):
            continue
        runs[name] = {re.sub(r"/(iterations:\d+|manual_time)", "", b["name"]): b for b in benchmarks}
    return runs


def ms(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    return b["real_time"] * scale


class Table:
    def __init__(self):
        self.rows = []

    def add(self, measure, cores, figure, memcpy=None, ratio=None, goal="-", holds="-"):
        self.rows.append((measure, cores, figure, f"{memcpy:.3g} ms" if memcpy else "-",
                          ratio if isinstance(ratio, str) else (f"{ratio:.2f}x" if ratio is not None else "-"),
                          goal, holds))

    def print(self):
        header = ("measure", "cores", "figure", "memcpy beside", "ratio", "goal", "holds")
        widths = [max(len(r[i]) for r in self.rows + [header]) for i in range(len(header))]
        for r in [header, tuple("-" * w for w in widths)] + self.rows:
            print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())


def verdict(value, limit):
    return "yes" if value <= limit else "NO"


def rows_for(table, cores, runs):
    def bench(program, name):
        return runs.get(program, {}).get(name)

    def missing(measure, program, name):
        b = bench(program, name)
        if program not in runs:
            why = "not run"
        elif b is None:
            why = "no result"
        else:
            why = b.get("error_message", "failed")
        table.add(measure, cores, f"not measured: {why}", holds="NO" if b is not None or program in runs else "-")

    def usable(program, name):
        b = bench(program, name)
        return b if b is not None and not b.get("error_occurred") else None

    # A row of drawn frames: the mean of the frames that drew, against the memcpy timed beside it.
    def frames(measure, program, name, goal_x=None, prefix="", figure_key="frame_ms"):
        b = usable(program, name)
        if b is None:
            return missing(measure, program, name)
        memcpy = b.get(prefix + "memcpy_ms")
        if b.get(prefix + "drawn_frames", 0) == 0:
            return table.add(measure, cores, "draws nothing", memcpy, None, f"<= {goal_x}x" if goal_x else "-",
                             "NO (draws nothing)" if goal_x else "-")
        figure = b[prefix + figure_key]
        ratio = figure / memcpy if memcpy else None
        table.add(measure, cores, f"{figure:.3g} ms", memcpy, ratio, f"<= {goal_x}x" if goal_x else "-",
                  verdict(ratio, goal_x) if goal_x and ratio is not None else "-")

    for name, measure, goal in (("BM_Frame60AlphaLeaves", "60 blended leaves, whole frame", 6),
                                ("BM_Frame60ScaledRotatedLeaves", "60 scaled and turned leaves, whole frame", None),
                                ("BM_Frame60FadedLeaves", "60 faded leaves, whole frame", None),
                                ("BM_Frame60FadedScaledRotatedLeaves", "60 faded, scaled, turned leaves, whole frame",
                                 None)):
        frames(measure, "bench_render_frame", name, goal)

    screens = runs.get("bench_screen_frames", {})
    screen_rows = [("HomeWithMoreAppsPanel", "home with the panel"), ("HomeStill", "home still"),
                   ("HomeGliding", "home gliding")]
    screen_rows += [(n[len("BM_FrameFull/"):], n[len("BM_FrameFull/DishAtRest/"):-len("Thumb")] + " at rest")
                    for n in sorted(screens) if n.startswith("BM_FrameFull/DishAtRest/")]
    for key, label in screen_rows:
        frames(label + ", whole frame", "bench_screen_frames", "BM_FrameFull/" + key, 6)
    for key, label in screen_rows:
        if "BM_FrameNext/" + key in screens:
            frames(label + ", next frame as the window draws it", "bench_screen_frames", "BM_FrameNext/" + key)
    frames("pinching zoomall, mean frame", "bench_screen_frames", "BM_FramePinchingZoomall", 6)
    frames("pinching zoomall, longest frame", "bench_screen_frames", "BM_FramePinchingZoomall", None,
           figure_key="max_ms")
    opening = [(n, b) for n, b in screens.items() if n.startswith("BM_OpeningDish/") and not b.get("error_occurred")]
    if opening:
        worst_name, worst = max(opening, key=lambda nb: nb[1]["longest_frame_ms"])
        dish = worst_name.split("/")[1][: -len("Thumb")]
        table.add(f"opening a dish (the worst of {len(opening)}), longest frame, no present", cores,
                  f"{worst['longest_frame_ms']:.3g} ms ({dish})", worst.get("memcpy_ms"),
                  worst["longest_frame_ms"] / worst["memcpy_ms"] if worst.get("memcpy_ms") else None, "<= 16 ms",
                  verdict(worst["longest_frame_ms"], 16))
    else:
        missing("opening a dish (the worst of 10), longest frame, no present", "bench_screen_frames",
                "BM_OpeningDish/burgerThumb")

    b = usable("bench_dish_frames", "BM_PinchAgainstStillFrame")
    if b is None:
        missing("dish pinch frame vs its still frame", "bench_dish_frames", "BM_PinchAgainstStillFrame")
    elif b["pinch_drawn_frames"] == 0 or b["still_drawn_frames"] == 0:
        table.add("dish pinch frame vs its still frame", cores, "draws nothing", b["memcpy_ms"], None, "<= 1.5x",
                  "NO (draws nothing)")
    else:
        ratio = b["pinch_frame_ms"] / b["still_frame_ms"]
        table.add("dish pinch frame vs its still frame", cores,
                  f"{b['pinch_frame_ms']:.3g} ms / still {b['still_frame_ms']:.3g} ms", b["memcpy_ms"],
                  f"{ratio:.2f}x still", "<= 1.5x still", verdict(ratio, 1.5))
        frames("dish still frame (whole, nothing moving)", "bench_dish_frames", "BM_PinchAgainstStillFrame", 6,
               prefix="still_")
    frames("dish item strip gliding, frame", "bench_dish_frames", "BM_GlidingStripFrame")
    b = usable("bench_dish_frames", "BM_ContinuousPinchLongestStep")
    if b is None:
        missing("3 s of pinching, longest step, no present", "bench_dish_frames", "BM_ContinuousPinchLongestStep")
    elif b["drawn_frames"] == 0:
        table.add("3 s of pinching, longest step, no present", cores, "draws nothing", b["memcpy_ms"], None,
                  "<= 16 ms", "NO (draws nothing)")
    else:
        table.add("3 s of pinching, longest step, no present", cores, f"{b['max_ms']:.3g} ms", b["memcpy_ms"],
                  b["max_ms"] / b["memcpy_ms"], "<= 16 ms", verdict(b["max_ms"], 16))

    window = usable("bench_window_frames", "BM_WindowSession")
    for renderer in ("software", "llvmpipe"):
        w = f"window {renderer}: "
        if window is None:
            missing(w + "session", "bench_window_frames", "BM_WindowSession")
            continue
        r = renderer + "_"
        if r + "home_rest_cores" not in window:
            table.add(w + "session", cores, "not measured: a session failed (see bench_window_frames.log)",
                      holds="NO")
            continue
        rest = window[r + "rest_memcpy_ms"]
        home, dish = window[r + "home_rest_cores"], window[r + "dish_rest_cores"]
        table.add(w + "resting home", cores, f"{home:.3g} cores", rest, None, "0 (< 0.01)", verdict(home, 0.01))
        table.add(w + "resting dish", cores, f"{dish:.3g} cores", rest, None, "<= 0.3 core", verdict(dish, 0.3))
        if r + "pinched_dish_rest_cores" in window:
            pinched = window[r + "pinched_dish_rest_cores"]
            table.add(w + "resting dish after a pinch", cores, f"{pinched:.3g} cores", rest, None, "<= 0.3 core",
                      verdict(pinched, 0.3))
        for phase, label, limit in (("open", "opening the burger", 16), ("stack", "stacking ten items", 16),
                                    ("pinch", "pinching out and in twice", 16), ("save", "saving", 20),
                                    ("glide", "home strip gliding", 16)):
            p = r + phase + "_"
            memcpy = window[p + "memcpy_ms"]
            if window[p + "drawn_min"] == 0:
                table.add(w + label + ", longest step input to present", cores, "draws nothing", memcpy, None,
                          f"<= {limit} ms", "NO (draws nothing)")
                continue
            longest, mean = window[p + "max_ms"], window[p + "mean_ms"]
            over = int(window[p + "over_16ms"])
            unrested = int(window.get(p + "unrested", 0))
            unrested_text = (f"; still drawing after 20 s in {unrested} of {int(window[p + 'sessions'])}"
                             if unrested else "")
            table.add(w + label + ", longest step input to present", cores,
                      f"{longest:.3g} ms ({over} of {int(window[p + 'frames'])} over 16{unrested_text})", memcpy,
                      longest / memcpy, f"<= {limit} ms", verdict(longest, limit))
            goal = "<= 12x" if phase == "glide" else "-"
            # From the input's arrival to the present, waiting for the frame's turn included.
            latency = window.get(p + "latency_max_ms", -1)
            latency_text = f"; input to present at most {latency:.0f} ms" if latency >= 0 else ""
            table.add(w + label + ", mean drawn step", cores, f"{mean:.3g} ms{latency_text}", memcpy, mean / memcpy,
                      goal, verdict(mean / memcpy, 12) if phase == "glide" else "-")
        table.add(w + "home strip gliding, processor", cores, f"{window[r + 'glide_cores']:.3g} cores",
                  window[r + "glide_memcpy_ms"])
        steady, peak = window[r + "steady_dish_MB"], window[r + "peak_MB"]
        worst = window[r + "peak_over_steady_worst"]
        table.add(w + "peak resident over the session vs resting dish", cores,
                  f"{peak:.0f} MB / steady {steady:.0f} MB", None, f"{worst:.2f}x (worst)", "<= 1.5x",
                  verdict(worst, 1.5))

    start = usable("bench_window_start_up", "BM_HomeCompleteFromStart")
    for renderer in ("software", "llvmpipe"):
        measure = f"home complete from process start vs a trivial SDL window ({renderer})"
        if start is None or f"{renderer}_home_complete_ms" not in start:
            missing(measure, "bench_window_start_up", "BM_HomeCompleteFromStart")
            continue
        app, trivial = start[f"{renderer}_home_complete_ms"], start[f"{renderer}_trivial_first_frame_ms"]
        ratio = start[f"{renderer}_home_complete_x_trivial"]
        table.add(measure, cores, f"{app:.4g} ms / trivial {trivial:.4g} ms", start.get(f"{renderer}_memcpy_ms"),
                  f"{ratio:.2f}x trivial", "<= 1.3x", verdict(ratio, 1.3))
        if f"{renderer}_document_wait_ms" in start:
            wait = start[f"{renderer}_document_wait_ms"]
            table.add(f"window {renderer}: display thread's wait for the app document", cores, f"{wait:.3g} ms",
                      start.get(f"{renderer}_memcpy_ms"), None, "<= 5 ms", verdict(wait, 5))

    visits = usable("bench_window_dish_visits", "BM_TwoHundredWindowVisits")
    for renderer in ("software", "llvmpipe"):
        measure = f"window {renderer}: 200 dish visits, resident growth after the first 10"
        if visits is None:
            missing(measure, "bench_window_dish_visits", "BM_TwoHundredWindowVisits")
            continue
        r = renderer + "_"
        n, within = int(visits[r + "runs"]), int(visits[r + "runs_within_2MB"])
        growths = ", ".join(f"{visits[f'{r}run{i}_growth_MB']:+.1f}" for i in range(1, n + 1))
        table.add(measure, cores, f"{growths} MB", None, f"{within} of {n} within", "<= 2 MB, 5 of 5",
                  "yes" if within == n and n >= 5 else "NO")

    b = usable("bench_export_save", "BM_SaveAgainstOneShotEncode")
    if b is None:
        missing("saving: CPU from tap to file vs one one-shot encode", "bench_export_save",
                "BM_SaveAgainstOneShotEncode")
    else:
        ratio = b["cpu_tap_to_file_over_oneshot"]
        table.add("saving: CPU from tap to file vs one one-shot encode", cores,
                  f"one-shot {b['oneshot_cpu_ms']:.3g} ms", b.get("memcpy_ms"), f"{ratio:.2f}x one-shot",
                  "<= 1.15x", verdict(ratio, 1.15))
        table.add("saving: longest display-thread frame, finish to file, no drawing", cores,
                  f"{b['longest_frame_ms']:.3g} ms", b.get("memcpy_ms"), None, "<= 22 ms (1.1x budget)",
                  verdict(b["longest_frame_ms"], 22))

    b = usable("bench_screen_frames", "BM_DrawnMemoryAfterTenDishes")
    if b is not None:
        table.add("renderer's held pixels at home after ten dishes vs at start (not a peak)", cores,
                  f"{b['after_ten_dishes_MB']:.3g} MB / home {b['home_MB']:.3g} MB", None, f"{b['ratio']:.2f}x home",
                  "<= 1.25x", verdict(b["ratio"], 1.25))
    b = usable("bench_shell_dish_visits", "BM_TwoHundredVisitsMemory")
    if b is not None:
        table.add("200 dish visits headless, no renderer, resident growth after 10", cores,
                  f"{b['MB_growth']:+.1f} MB (heap {b['heap_MB_growth']:+.1f})")
    # The compositor's rows against pixman and SDL on the same dish frames, each beside its memcpy.
    compositor = runs.get("bench_compositor", {})
    for n, b in sorted(compositor.items()):
        if n.startswith("BM_Frame/") and not b.get("error_occurred"):
            _, package, way = n.split("/")[:3]
            table.add(f"compositor: {package} frame, {way}", cores, f"{ms(b):.3g} ms", b["memcpy_ms"],
                      ms(b) / b["memcpy_ms"])
        elif n.startswith("BM_PixelsAgainstSdl/") and "/pixman" in n and not b.get("error_occurred"):
            table.add(f"compositor: {n.split('/')[1]} frame, pixman's pixels unlike SDL's", cores,
                      f"{b['differing_share'] * 100:.3g} %")
    loads = runs.get("bench_assets_load", {})
    parse = loads.get("BM_ReadAndParse/rasterCheck:0")
    load = next((b for n, b in loads.items() if n.startswith("BM_LoadToCompletion")), None)
    if parse and load:
        table.add("largest package load to completion vs its parse alone", cores, f"{ms(load):.3g} ms", None,
                  f"{ms(load) / ms(parse):.2f}x parse", "<= 2x", verdict(ms(load) / ms(parse), 2))


def main(argv):
    passes = [a.split("=", 1) if "=" in a else (a, a) for a in argv] or [("all", "build/bench-results")]
    table = Table()
    for label, folder in passes:
        rows_for(table, label, load(folder))
    # One table, each measure on both passes next to each other.
    order = []
    for row in table.rows:
        if row[0] not in order:
            order.append(row[0])
    table.rows.sort(key=lambda r: order.index(r[0]))
    table.print()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
