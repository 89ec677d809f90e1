#pragma once

// Runs a program as a whole process for the benchmarks: from spawn until it prints a line
// that starts with a given word, watching the resident memory of the process and of every
// process it starts (the browser engine's helpers), then ends the process tree.

#include <string>
#include <vector>

struct process_run {
    bool ok = false;                // the line came
    double wall_ms = 0;             // spawn to the line
    std::vector<std::string> lines; // every line up to it, itself included
    double peak_tree_mb = 0;        // the largest sum of resident memory over the process tree
};

enum class memory_watch { off, on }; // on: polls /proc, which costs the machine some time

// Waits for the line for at most a minute, then lets the process run linger_ms more (the
// memory watch goes on).
process_run run_until_line(const std::vector<std::string>& argv, const std::string& word,
                           memory_watch watch, int linger_ms = 0);

// The middle value (the mean of the two middle ones); 0 for none.
double median(std::vector<double> v);

// Resident memory of this process, in MB.
double own_rss_mb();
