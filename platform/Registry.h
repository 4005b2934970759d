#pragma once
// A file-backed stand-in for the Windows registry under HKEY_LOCAL_MACHINE.
// The file is plain text: one "[key path]" section per key, "name=value"
// lines below it. Key paths keep their Windows spelling and match without
// regard to case, as on Windows.
#include <string>

namespace platform {

// Where the registry file lives: $KVX_REGISTRY, else
// $XDG_CONFIG_HOME/kvx2024g/registry, else ~/.config/kvx2024g/registry.
std::string RegistryFilePath();

class Registry {
public:
    Registry() = default;

    // Opens `key` asking for read and write access. With canCreate a
    // missing key is created (the file is rewritten atomically, keeping every
    // other key and hand edit). Fails when the key is missing and may not be
    // created, or when the file cannot be written.
    bool OpenKey(const std::string& key, bool canCreate);
    void CloseKey();
    bool KeyOpen() const { return open_; }

    // The text of value `name` of the open key; empty when it is missing.
    std::string ReadString(const std::string& name) const;
    bool ValueExists(const std::string& name) const;

private:
    bool open_ = false;
    std::string key_;
};

}  // namespace platform
