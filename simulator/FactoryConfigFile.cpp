#include "FactoryConfigFile.h"

#include "core/TKroFactoryConfig.h"

#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* FileName = "c_factory.cfg";

// The text of a new configuration; the buffer is wiped by the caller.
int FormatConfig(char* text, size_t size)
{
    unsigned char key[TKroSecretBoxSeal::KeySize];
    char keyHex[2 * sizeof key + 1];
    randombytes_buf(key, sizeof key);
    sodium_bin2hex(keyHex, sizeof keyHex, key, sizeof key);
    // Both codes have their full number of digits: the master code 7, the
    // access code 4.
    const uint32_t master = 1000000 + randombytes_uniform(9000000);
    const uint32_t code = 1000 + randombytes_uniform(9000);
    const int length = std::snprintf(text, size,
        "# Factory configuration of the simulated device (keep it private)\n%s=%s\n%s=%07u\n%s=%04u\n",
        TKroFactoryConfig::KeyName, keyHex, TKroFactoryConfig::MasterName, master, TKroFactoryConfig::CodeName,
        code);
    sodium_memzero(key, sizeof key);
    sodium_memzero(keyHex, sizeof keyHex);
    return length;
}

bool WriteAll(int descriptor, const char* text, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, text, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

bool EnsureFactoryConfig(const std::string& root, std::string& message)
{
    const fs::path folder = fs::path(root) / "Simulator" / "SimDrives" / "FlashKRO";
    const fs::path path = folder / FileName;
    std::error_code error;
    if (fs::exists(path, error))
        return true;
    if (sodium_init() < 0) {
        message = "cannot initialise the random source for " + path.string();
        return false;
    }

    // Written beside the file and linked into place, so that a torn write
    // never leaves a damaged configuration that would be kept for good.
    const fs::path temporary = folder / (std::string(FileName) + ".new");
    ::unlink(temporary.c_str());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (descriptor < 0) {
        message = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    char text[256];
    const int length = FormatConfig(text, sizeof text);
    bool good = length > 0 && static_cast<size_t>(length) < sizeof text
        && WriteAll(descriptor, text, static_cast<size_t>(length)) && ::fsync(descriptor) == 0;
    sodium_memzero(text, sizeof text);
    good = ::close(descriptor) == 0 && good;
    // link() never replaces a file that appeared in the meantime.
    if (good && ::link(temporary.c_str(), path.c_str()) != 0 && errno != EEXIST)
        good = false;
    ::unlink(temporary.c_str());
    if (!good)
        message = "cannot write " + path.string();
    return good;
}
