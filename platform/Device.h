// Device: what the game asks of the machine it runs on. The desktop supplies its own;
// the defaults here are what a headless run (tests) has.
#pragma once

#include <string>

class Log;

class Device {
public:
    virtual ~Device() = default;
    // The system language in English ("Russian", "Portuguese", ...), as the phone reports it.
    virtual std::string SystemLanguage() const { return "English"; }
    virtual bool InternetReachable() const { return false; }
    // Opens a web page or a mail-to link in the desktop's opener; false when nothing could.
    virtual bool OpenUrl(const std::string& url) { (void)url; return false; }
};
