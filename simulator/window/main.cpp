// ro-simulator: the simulated device in its window.

#include "SimulatorWindow.h"
#include "simulator/DefaultDataRoot.h"
#include "simulator/HostClock.h"

#include <QApplication>

#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

namespace {

int Usage()
{
    std::cerr << "usage: ro-simulator [--root DIR] [--model CODE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    SimulatorWindowOptions options;
    options.FlashDriveSeed = RO_FLASHDRIVE_SEED;
    // Qt has taken its own options out of the arguments.
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (i + 1 >= arguments.size())
            return Usage();
        const QString option = arguments[i];
        const std::string value = arguments[++i].toStdString();
        if (option == "--root") {
            options.DataRoot = value;
        } else if (option == "--model") {
            const char* end = value.data() + value.size();
            auto result = std::from_chars(value.data(), end, options.ModelCode);
            if (result.ec != std::errc() || result.ptr != end)
                return Usage();
        } else {
            return Usage();
        }
    }
    // The default root holds no user data in FlashDrive/, so it is refreshed
    // at every start; a root given by the caller is seeded only when new.
    options.RefreshFlashDrive = options.DataRoot.empty();
    if (options.DataRoot.empty())
        options.DataRoot = DefaultDataRoot();

    LocalClock clock;
    SimulatorWindow window(clock, options);
    window.show();
    const int result = QApplication::exec();
    return window.StartRefused() ? 2 : result;
}
