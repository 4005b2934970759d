#pragma once
// While the start-up's reads wait for the switch, the windows paint and a
// close request from the window system ends the program: the read under way
// is given up and the ones after it are not sent. In force while the object
// lives.
class StartupReadsWait {
public:
    StartupReadsWait();
    ~StartupReadsWait();
    StartupReadsWait(const StartupReadsWait&) = delete;
    StartupReadsWait& operator=(const StartupReadsWait&) = delete;

private:
    bool (*previous)();
};
