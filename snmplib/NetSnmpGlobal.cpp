#include "snmplib/NetSnmpInternal.h"

#include "snmplib/SignalCleanup.h"

#include <cstdlib>
#include <filesystem>

namespace snmplib_detail {
namespace {
std::string privateStateDir;

int discardLog(netsnmp_log_handler*, int, const char*)
{
    return 1;
}

int discardLogCallback(int, int, void*, void*)
{
    return 1;
}

void removeStateDir()
{
    std::error_code ignored;
    if (!privateStateDir.empty())
        std::filesystem::remove_all(privateStateDir, ignored);
    snmplib::ForgetOnSignal(privateStateDir);
}
}  // namespace

void ensureNetSnmp()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    setenv("MIBS", "", 1);
    setenv("MIBDIRS", "", 1);
    // Nothing printed unbidden: every log message goes to a handler that drops it.
    snmp_disable_log();
    if (netsnmp_log_handler* handler = netsnmp_register_loghandler(NETSNMP_LOGHANDLER_CALLBACK, LOG_DEBUG))
        handler->handler = discardLog;
    snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, discardLogCallback, nullptr);

    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);

    // Even with persistence off the library makes folders under its state
    // directory: give it a private one and remove it at exit.
    std::string pattern = (std::filesystem::temp_directory_path() / "kvx-snmp-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
        privateStateDir = pattern;
        netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, privateStateDir.c_str());
        std::atexit(removeStateDir);
        // Removed by an interrupted run too, where the program asked for it.
        snmplib::RemoveOnSignal(privateStateDir);
    }
    init_snmp("kvx2024g");
}

}  // namespace snmplib_detail
