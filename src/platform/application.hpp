#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What the game asks of the program around it.
class Application {
public:
    virtual ~Application() = default;

    virtual void quit() = 0;
    virtual void openUrl(const std::string& address) = 0;
    virtual void keepScreenAwake() = 0;
    virtual void setResolution(int width, int height, bool fullscreen) = 0;
    /// Writes the screen, as it is next drawn, to a PNG file.
    virtual void captureScreen(const std::string& file) = 0;

    /// Writes a line to standard error.
    virtual void log(std::string_view line);
    /// The local time in a strftime format.
    virtual std::string localTime(const char* format);
};

}  // namespace platform
