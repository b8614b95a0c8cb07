// Runs a shell command and answers what it writes to its standard output.
#pragma once

#include <cstdio>
#include <string>

// Through popen, which spawns the command without a fork of this
// multi-threaded process (the thread sanitizer stops a process that starts
// threads after such a fork). The command's exit status goes to `status`.
inline std::string CommandOutput(const std::string& command, int* status = nullptr) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        if (status) *status = -1;
        return output;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int ended = pclose(pipe);
    if (status) *status = ended;
    return output;
}
