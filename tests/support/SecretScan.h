#pragma once

#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// True when text holds word with no token or number character on either
// side, so that a run of digits inside a sealed token does not count.
inline bool HoldsWord(const std::string& text, const std::string& word)
{
    auto isTokenChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; };
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool left = at == 0 || !isTokenChar(text[at - 1]);
        const bool right = at + word.size() == text.size() || !isTokenChar(text[at + word.size()]);
        if (left && right)
            return true;
    }
    return false;
}

// Every file under the folder (but the one skipped) that holds one of the
// secrets in clear, as "path holds secret"; `scanned` counts the files read.
inline std::vector<std::string> FilesHoldingSecrets(const std::string& folder, const std::string& skipped,
    std::initializer_list<std::string> secrets, int& scanned)
{
    std::vector<std::string> found;
    scanned = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path() == std::filesystem::path(skipped))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        ++scanned;
        for (const std::string& secret : secrets)
            if (HoldsWord(content.str(), secret))
                found.push_back(entry.path().string() + " holds " + secret);
    }
    return found;
}
