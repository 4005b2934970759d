// The program started for SNMPv3 from its per-device file against the
// simulated switch: a wrong authentication pass phrase shows the agent's
// authentication failure (not a time-out), and the right one then reads the
// units in the same run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "app/MainForm.h"
#include "app/StartUp.h"
#include "platform/Registry.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPSession.h"
#include "test_support.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"

namespace {

class SnmpV3Start : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousAnswerer = SetDialogAnswerer([](const TDialogRecord&) { return mrOk; });
    }
    void TearDown() override
    {
        delete form;
        MainForm = nullptr;
        SetDialogAnswerer(previousAnswerer);
        std::filesystem::remove("127.0.0.1.cfg");
        std::filesystem::remove(platform::RegistryFilePath());
    }
    // The per-device file as the management suite writes it: level and
    // protocols one less than their codes (level 1 authentication, 2 with
    // privacy; AuthProtocol 1 HMAC-MD5; PrivProtocol 1 DES).
    struct User {
        const char* name;
        int level, privProtocol;
        const char* authPassword;
        const char* privPassword;
    };
    static void WriteDeviceFile(int port, const User& user, const std::string& authPassword)
    {
        std::ofstream("127.0.0.1.cfg") << "[Program Information]\nAgentPort=" << port
                                       << "\nVersion=3\nSecurityModel=3\nSecurityLevel=" << user.level
                                       << "\nSecurityName=" << user.name << "\nAuthProtocol=1\nPrivProtocol="
                                       << user.privProtocol << "\nAuthPassword=" << authPassword
                                       << "\nPrivPassword=" << user.privPassword << "\n";
    }
    void Start()
    {
        delete form;
        MainForm = nullptr;
        UnitCount = 0;
        StartupParameters = {"/I127.0.0.1", "/Rpublic"};
        form = new TMainForm(nullptr);
        MainForm = form;
        form->AfterConstruction();
    }
    std::string Panel0() const { return form->StatusPanel0()->Text(); }

    TMainForm* form = nullptr;
    TDialogAnswerer previousAnswerer;
};

TEST_F(SnmpV3Start, AWrongAuthenticationPassPhraseShowsTheFailureThenTheRightOneReads)
{
    kvxtest::SimProcess sim({"--data", kvxtest::SimProcess::dataFile("stack2.snmprec")});
    ASSERT_TRUE(sim.ready()) << sim.error();
    const std::string failure = MessageOfCode(-308);
    EXPECT_EQ(failure, "(SNMPv3USM) Authentication failure!");

    const User users[] = {{"md5user", 1, 0, "md5password", ""}, {"md5des", 2, 1, "md5despass", "md5desprivpass"}};
    for (const User& user : users) {
        SCOPED_TRACE(user.name);
        WriteDeviceFile(sim.port(), user, "a-wrong-pass-phrase");
        Start();
        EXPECT_EQ(DefaultSecurity.version, 3);
        EXPECT_EQ(UnitCount, 0);
        EXPECT_NE(Panel0().find(failure), std::string::npos) << Panel0();
        EXPECT_EQ(Panel0().find("timed out"), std::string::npos) << Panel0();

        WriteDeviceFile(sim.port(), user, user.authPassword);
        Start();
        EXPECT_EQ(UnitCount, 2) << Panel0();
        EXPECT_EQ(Panel0().find(failure), std::string::npos) << Panel0();
    }
}

}  // namespace
