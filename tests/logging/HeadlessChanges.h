#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

// Runs ro-headless on a data root with its script in parts, and between two
// parts changes the data root as someone at the computer would while the
// device runs (changes a card, removes a folder). Each part but the last ends
// with a screenshot; the change is made once that file is there, when every
// command before it has run. Standard output and error go to "output.txt" in
// the root. The exit code, or -1.
inline int RunHeadlessWithChanges(
    const std::string& root, const std::vector<std::string>& parts, const std::function<void(size_t)>& change)
{
    namespace fs = std::filesystem;
    fs::create_directories(root);
    // A run that stopped early must not end the test with a broken pipe.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string command = std::string(RO_HEADLESS) + " --root '" + root + "' >'" + root + "/output.txt' 2>&1";
    FILE* pipe = popen(command.c_str(), "w");
    if (!pipe)
        return -1;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::fputs(parts[i].c_str(), pipe);
        if (i + 1 == parts.size())
            break;
        const std::string mark = root + "/change" + std::to_string(i) + ".bmp";
        std::fputs(("screenshot " + mark + "\n").c_str(), pipe);
        std::fflush(pipe);
        for (int wait = 0; !fs::exists(mark) && wait < 6000; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        change(i);
    }
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
