#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

struct HeadlessResult {
    int ExitCode;
    std::string Output;
};

// Runs ro-headless on a data root (made when missing) with the script given; standard error is
// kept with the output.
inline HeadlessResult RunHeadless(const std::string& root, const std::string& script, const std::string& options = "")
{
    std::filesystem::create_directories(root);
    const std::string scriptPath = root + "/script.txt";
    std::ofstream(scriptPath) << script;
    const std::string command
        = std::string(RO_HEADLESS) + " --root '" + root + "' --script '" + scriptPath + "' " + options + " 2>&1";
    HeadlessResult result { -1, {} };
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[512];
    while (size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
        result.Output.append(buffer, count);
    const int status = pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
