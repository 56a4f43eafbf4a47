// Switching the process locale for a test, as QApplication does from the environment.
#pragma once

#include <QByteArray>

#include <clocale>

// Sets the process locale for the lifetime of the object, then restores the old one.
class ProcessLocale {
public:
    explicit ProcessLocale(const char* name) : old_(setlocale(LC_ALL, nullptr))
    {
        ok_ = setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { setlocale(LC_ALL, old_.constData()); }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

    // Whether the locale is installed; scripts/install-deps.sh generates de_DE.UTF-8.
    bool ok() const { return ok_; }

private:
    QByteArray old_;
    bool ok_ = false;
};
