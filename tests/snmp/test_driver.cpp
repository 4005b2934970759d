// The Get and Set driver against a simulated switch: hooks, modes, status
// lines, message boxes and the stop of a walk.
#include <gtest/gtest.h>

#include <regex>

#include "request_test_support.h"
#include "snmp/MessageTables.h"
#include "snmp/QvSNMPRequest2Controls.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace {

using reqtest::Oid;

// Records its hooks, and may stop the walk at a given row.
class Recorder : public QvSNMPRequest2Controls {
public:
    // No owner, so each test's stack object is destroyed at the end of its scope.
    Recorder() : QvSNMPRequest2Controls(nullptr) {}
    // Each hook appends its name, so the tests can compare the exact order of hooks across Get and
    // Set.
    void BeforeGet() override { calls.push_back("BeforeGet"); }
    void BeforeSet() override { calls.push_back("BeforeSet"); }
    void PrepareSet() override { calls.push_back("PrepareSet"); }
    void AfterSet() override { calls.push_back("AfterSet"); }
    void AfterGet() override { calls.push_back("AfterGet"); }
    void RowReceived() override
    {
        // Values joins the current variables with "|"; "(NOTDONE)" stands for a sparse cell that
        // was not reached.
        calls.push_back("Row " + reqtest::Values(Request));
        // RowCount does not yet include the row being handled, hence the +1: with stopAtRow 1 the
        // walk stops at the first row, and RowCount then reads 1.
        if (RowCount + 1 == stopAtRow)
            Request.Active = false;
        // A handler that reads something else, blocking, while it still
        // uses the row: the library handles the other replies meanwhile.
        if (RowCount + 1 == readAtRow) {
            // The row's values are taken before the nested blocking read and compared after it, so
            // any change made while the read waited is recorded in calls.
            const std::string before = reqtest::Values(Request);
            QvSNMPRequest other;
            reqtest::SetList(other, reqtest::ThreeRowTable(), MVT_FMV, 1);
            bool ok = false;
            other.GetSync(ok, true);
            if (!ok)
                calls.push_back("the other read failed");
            if (reqtest::Values(Request) != before)
                calls.push_back("row changed under its handler");
        }
    }
    // Hook names and row texts, in the order they were called.
    std::vector<std::string> calls;
    // Both are 1-based row numbers; 0 never matches, because RowCount + 1 is at least 1.
    int stopAtRow = 0;
    int readAtRow = 0;
};

class Driver : public reqtest::AgentTest {
protected:
    void SetUp() override
    {
        reqtest::AgentTest::SetUp();
        // Each box's text goes into boxes, answered IDOK. The previous answerer is restored in
        // TearDown.
        previousAnswerer = SetDialogAnswerer([this](const TDialogRecord& d) {
            boxes.push_back(d.Text);
            return IDOK;
        });
        memo = std::make_unique<TMemo>(nullptr);
    }
    void TearDown() override { SetDialogAnswerer(previousAnswerer); }

    // Copies the memo's lines so that tests can count the status lines and compare them.
    std::vector<std::string> MemoLines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < memo->Lines()->Count(); ++i)
            lines.push_back((*memo->Lines())[i]);
        return lines;
    }

    // A non-empty name appears in status lines as "Request:<name>.".
    void TableBinder(Recorder& binder, const std::string& name = "")
    {
        reqtest::SetList(binder.Request, reqtest::ThreeRowTable(), MVT_FMV, 1, name);
    }

    // What a list view puts into the variables when a row is selected.
    static void SelectRow(Recorder& binder, const std::vector<std::string>& values)
    {
        // Values go in column order, starting with the key.
        for (std::size_t i = 0; i < values.size(); ++i)
            binder.Request.VarList.GetVar(static_cast<int>(i))->value = values[i];
    }

    // An ASSERT inside a helper only returns from the helper, so the test goes on after a timeout
    // and fails its later checks.
    void Wait(Recorder& binder) { ASSERT_TRUE(reqtest::PumpUntil([&] { return !binder.Busy; })); }

    std::unique_ptr<TMemo> memo;
    std::vector<std::string> boxes;
    TDialogAnswerer previousAnswerer;
};

// "hh:nn:ss" in place of the time.
std::string Timeless(std::string line)
{
    // For example, "Get: Ok! Receive at 14:05:09." becomes "Get: Ok! Receive at TIME.".
    return std::regex_replace(line, std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"), "TIME");
}

TEST_F(Driver, SynchronousGetOfAThreeRowTable)
{
    // Two binders, unnamed and "Port Table", write into the same memo, one status line each.
    for (const char* name : {"", "Port Table"}) {
        Recorder binder;
        TableBinder(binder, name);
        binder.Mode = 0;
        binder.SetStatusTarget(memo.get());
        // In mode 0 Get returns after the whole walk, with Busy already false.
        EXPECT_TRUE(binder.Get());
        EXPECT_FALSE(binder.Busy);
        EXPECT_EQ(binder.RowCount, 3);
        EXPECT_EQ(binder.calls, (std::vector<std::string>{"BeforeGet", "Row 1|one|(NOTDONE)|101", "Row 2|two|22|102",
                                                          "Row 3|three|(NOTDONE)|103", "AfterGet"}));
    }
    EXPECT_EQ(MemoLines().size(), 2u);
    EXPECT_EQ(Timeless(MemoLines()[0]), "Get: Ok! Receive at TIME.");
    EXPECT_EQ(Timeless(MemoLines()[1]), "Get: Ok! Request:Port Table. Receive at TIME.");
}

TEST_F(Driver, AsynchronousGetOfAThreeRowTable)
{
    Recorder binder;
    TableBinder(binder);
    binder.SetStatusTarget(memo.get());
    int finished = 0;
    // Counts only finishes with code 0.
    binder.GetFinished = [&](QvSNMPRequest2Controls*, QvSNMPError* r) { finished += r->code == 0; };
    // Mode is left at its default here, which returns at once with Busy set.
    EXPECT_TRUE(binder.Get());
    EXPECT_TRUE(binder.Busy);
    Wait(binder);
    EXPECT_EQ(binder.RowCount, 3);
    EXPECT_EQ(binder.calls.back(), "AfterGet");
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(MemoLines().size(), 1u);
    EXPECT_EQ(Timeless(MemoLines()[0]), "Get: Ok! Receive at TIME.");
}

TEST_F(Driver, AsynchronousGetOfAnEmptyTableEndsOnce)
{
    Recorder binder;
    // One column with nothing under it: no row hook runs, but AfterGet still does and one status
    // line is written.
    reqtest::SetList(binder.Request, {{Oid("4.1.1")}}, MVT_FMV, 0);
    binder.SetStatusTarget(memo.get());
    EXPECT_TRUE(binder.Get());
    Wait(binder);
    EXPECT_EQ(binder.RowCount, 0);
    EXPECT_EQ(binder.calls, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
    EXPECT_EQ(MemoLines().size(), 1u);
}

TEST_F(Driver, AsynchronousGetWithoutStatusTargetIsSilent)
{
    Recorder binder;
    TableBinder(binder);
    // Without a status target, success neither calls GetFinished nor shows a box.
    int finished = 0;
    binder.GetFinished = [&](QvSNMPRequest2Controls*, QvSNMPError*) { ++finished; };
    binder.Get();
    Wait(binder);
    EXPECT_EQ(binder.RowCount, 3);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Driver, ClearingActiveStopsAnAsynchronousWalkAtItsNextReply)
{
    Recorder binder;
    TableBinder(binder);
    binder.SetStatusTarget(memo.get());
    // The walk stops inside the first row's handler.
    binder.stopAtRow = 1;
    binder.Get();
    Wait(binder);
    EXPECT_EQ(binder.RowCount, 1);
    EXPECT_EQ(binder.calls.back(), "AfterGet");
    ASSERT_EQ(MemoLines().size(), 1u);
    EXPECT_EQ(Timeless(MemoLines()[0]), "Get: Stop, SNMP Request is not active. Receive at TIME.");
    // The next row was asked for before the first was shown; its reply,
    // come after the stop, is dropped and asks for nothing more.
    ASSERT_TRUE(kvxtest::WaitForAllReplies());
    // Two GETNEXTs reach the agent: the first row's, and the next one that was asked before the
    // first row was shown. The second reply starts nothing.
    EXPECT_EQ(log.AwaitSince("GETNEXT", 2u).size(), 2u);
    EXPECT_EQ(binder.RowCount, 1);
    EXPECT_EQ(MemoLines().size(), 1u);
}

// The next row's reply comes while the handler of a row still waits for a
// read of its own: it is not stored over the row, and is asked for again.
TEST_F(Driver, AReplyDuringARowsHandlerLeavesTheRowAlone)
{
    Recorder binder;
    TableBinder(binder);
    binder.SetStatusTarget(memo.get());
    // The reply that came during the nested read must neither change row 2 nor be lost, so all
    // three rows still arrive in order.
    binder.readAtRow = 2;
    binder.Get();
    Wait(binder);
    EXPECT_EQ(binder.RowCount, 3);
    EXPECT_EQ(binder.calls, (std::vector<std::string>{"BeforeGet", "Row 1|one|(NOTDONE)|101", "Row 2|two|22|102",
                                                      "Row 3|three|(NOTDONE)|103", "AfterGet"}));
    ASSERT_EQ(MemoLines().size(), 1u);
    EXPECT_EQ(Timeless(MemoLines()[0]), "Get: Ok! Receive at TIME.");
}

class DriverSilentAgent : public Driver {
protected:
    void SetUp() override
    {
        Driver::SetUp();
        // A --silent agent never answers; the tests give it a 10 timeout.
        StartAgent({"--silent"});
    }
};

TEST_F(DriverSilentAgent, AFailedSynchronousReadReplacesTheEarlierStatusLine)
{
    Recorder binder;
    TableBinder(binder);
    binder.Mode = 0;
    binder.Request.Timeout = 10;
    binder.SetStatusTarget(memo.get());
    binder.ShowStatus("Ok!");
    EXPECT_FALSE(binder.Get());
    // The memo holds two lines: the ShowStatus line and then the timeout.
    ASSERT_EQ(MemoLines().size(), 2u);
    EXPECT_EQ(Timeless(MemoLines()[1]), "Get: (SNMPClass) SNMP request timed out! Receive at TIME.");
    // A blocking failure with a status target opens no box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DriverSilentAgent, AFailedReadWithoutStatusTargetStaysSilent)
{
    Recorder binder;
    TableBinder(binder);
    binder.Request.Timeout = 10;
    binder.Mode = 0;
    // Without a status target, the failure opens no box either.
    EXPECT_FALSE(binder.Get());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DriverSilentAgent, AnAsynchronousFailureGoesToOnGetError)
{
    Recorder binder;
    TableBinder(binder);
    binder.Request.Timeout = 10;
    EXPECT_TRUE(binder.Get());
    Wait(binder);
    // An asynchronous failure shows a box with the error text, and AfterGet never runs.
    EXPECT_EQ(boxes, std::vector<std::string>{"(SNMPClass) SNMP request timed out!"});
    EXPECT_EQ(binder.calls, std::vector<std::string>{"BeforeGet"});
}

TEST_F(Driver, ASetOfAnInactiveRequestSendsNothingAndSaysSo)
{
    // Both modes refuse an inactive request, each with its own "Stop" line.
    for (std::uint8_t mode : {0, 1}) {
        Recorder binder;
        TableBinder(binder);
        binder.Mode = mode;
        binder.SetStatusTarget(memo.get());
        binder.Request.Active = false;
        EXPECT_FALSE(binder.Set(1, true, ""));
        EXPECT_FALSE(binder.Busy);
    }
    // The log is checked only after every reply is in, so a late request would still be seen.
    ASSERT_TRUE(kvxtest::WaitForAllReplies());
    EXPECT_TRUE(log.LinesOf("SET").empty());
    EXPECT_TRUE(log.LinesOf("GETNEXT").empty());
    ASSERT_EQ(MemoLines().size(), 2u);
    EXPECT_EQ(Timeless(MemoLines()[0]), "Set: Stop, SNMP Request is not active. Receive at TIME.");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Driver, ASynchronousSetWritesTheRowAndReadsTheTableAgain)
{
    Recorder binder;
    TableBinder(binder);
    binder.Mode = 0;
    binder.SetStatusTarget(memo.get());
    ASSERT_TRUE(binder.Get());
    // Row 3 is selected, with its unreached sparse cell, which the list
    // marks writable here.
    binder.Request.VarList.GetVar(2)->access = ACC_READWRITE;
    // Row 3 is selected with a new name. Only column 1 appears in the SET, as 1.1.1.2.3; the
    // writable "(NOTDONE)" cell is not sent.
    SelectRow(binder, {"3", "drei", "(NOTDONE)", "103"});
    binder.calls.clear();
    EXPECT_TRUE(binder.Set(1, true, ""));
    EXPECT_EQ(log.LinesOf("SET"), std::vector<std::string>{"SET " + Oid("1.1.1.2.3")});
    EXPECT_EQ(binder.calls[0], "BeforeSet");
    EXPECT_EQ(binder.calls[1], "PrepareSet");
    EXPECT_EQ(binder.calls[2], "AfterSet");
    EXPECT_EQ(binder.calls[3], "BeforeGet");
    // calls 4 to 6 are the re-read's rows, and row 3 now shows "drei".
    EXPECT_EQ(binder.calls[6], "Row 3|drei|(NOTDONE)|103");
    const auto lines = MemoLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Timeless(lines[1]), "Set: Ok! Receive at TIME.");
    EXPECT_EQ(Timeless(lines[2]), "Get: Ok! Receive at TIME.");
}

TEST_F(Driver, AFailedSynchronousSetShowsAMessageBoxAndReadsAgain)
{
    Recorder binder;
    // A key column and one writable INTEGER that the agent refuses.
    reqtest::SetList(binder.Request, {{Oid("1.1.1.1")}, {Oid("1.1.1.10"), SYN_INTEGER, ACC_READWRITE}}, MVT_FMV, 1);
    binder.Mode = 0;
    binder.SetStatusTarget(memo.get());
    ASSERT_TRUE(binder.Get());
    SelectRow(binder, {"3", "7"});
    EXPECT_FALSE(binder.Set(1, false, ""));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0], "Ok!");
    EXPECT_EQ(binder.calls.back(), "AfterGet");
    // Eight GETNEXTs are two walks of four: the first Get and the re-read after the failed set.
    EXPECT_EQ(log.LinesOf("GETNEXT").size(), 8u);
}

TEST_F(Driver, AnAsynchronousSetWithoutStatusTargetSaysOkInAMessageBox)
{
    Recorder binder;
    // A scalar at instance "2"; default mode, asynchronous.
    reqtest::SetList(binder.Request, {{Oid("1.1.1.2"), SYN_DISPLAYSTR, ACC_READWRITE}}, MVT_SV, 0);
    binder.Request.VarList.instance = "2";
    binder.Request.VarList.GetVar(0)->value = "zwei";
    EXPECT_TRUE(binder.Set(1, true, nullptr));
    Wait(binder);
    EXPECT_EQ(boxes, std::vector<std::string>{"Ok!"});
    // The set ends with AfterSet, with no re-read after it.
    EXPECT_EQ(binder.calls.back(), "AfterSet");
}

// Counts the rows it is handed in a counter that outlives it.
class CountingBinder : public QvSNMPRequest2Controls {
public:
    // The counter belongs to the caller, so it can still be read after the binder is deleted.
    explicit CountingBinder(int& rows) : QvSNMPRequest2Controls(nullptr), rows_(rows) {}
    void RowReceived() override { ++rows_; }

private:
    int& rows_;
};

TEST_F(Driver, RepliesThatComeWhileTheBinderIsDeletedReachNoHook)
{
    int rows = 0;
    auto* binder = new CountingBinder(rows);
    reqtest::SetList(binder->Request, reqtest::ThreeRowTable(), MVT_FMV, 1);
    binder->SetStatusTarget(memo.get());
    ASSERT_TRUE(binder->Get());
    // One get-next is in flight when the binder is deleted.
    EXPECT_EQ(binder->Request.PendingReplies, 1);
    // Deleted at once, without waiting while Busy: the destructor handles
    // the outstanding reply, which must not reach the half-destroyed binder.
    delete binder;
    // No row was handed on and no status line written, yet the agent did receive the GETNEXT.
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(MemoLines().size(), 0u);
    EXPECT_EQ(log.AwaitSince("GETNEXT", 1u).size(), 1u);
}

TEST_F(Driver, ModeTwoRunsOnlyTheOpeningHook)
{
    Recorder binder;
    TableBinder(binder);
    binder.Mode = 2;
    EXPECT_TRUE(binder.Get());
    // Mode 2 runs only BeforeGet and sends nothing, yet Get returns true.
    EXPECT_EQ(binder.calls, std::vector<std::string>{"BeforeGet"});
    EXPECT_TRUE(log.LinesOf("GETNEXT").empty());
}

// ---- one request at a time ----

std::vector<std::string> Walks(int count)
{
    std::vector<std::string> kinds;
    // For example, Walks(2) gives eight GETNEXTs.
    for (int i = 0; i < count * 4; ++i)  // three rows and the walk's end
        kinds.push_back("GETNEXT");
    return kinds;
}

TEST_F(Driver, GetsAskedDuringAWalkWaitAndJoinIntoOne)
{
    Recorder binder;
    TableBinder(binder);
    binder.SetStatusTarget(memo.get());
    int finished = 0;
    binder.GetFinished = [&](QvSNMPRequest2Controls*, QvSNMPError*) { ++finished; };
    ASSERT_TRUE(binder.Get());
    // A Refresh pressed three times while the first walk runs.
    EXPECT_TRUE(binder.Get());
    // Gets asked while busy return true and are queued; they join into a single walk after the
    // first, so the log shows two walks and one finish.
    EXPECT_TRUE(binder.Get());
    EXPECT_TRUE(binder.Get());
    EXPECT_EQ(binder.calls, std::vector<std::string>{"BeforeGet"}) << "nothing cleared under the walk";
    ASSERT_TRUE(reqtest::PumpUntil([&] { return finished > 0; }));
    EXPECT_FALSE(binder.Busy);
    EXPECT_EQ(finished, 1) << "the done hook runs once, after the last";
    EXPECT_EQ(log.KindsSince(), Walks(2));
    const std::vector<std::string> walk = {"BeforeGet", "Row 1|one|(NOTDONE)|101", "Row 2|two|22|102",
                                           "Row 3|three|(NOTDONE)|103", "AfterGet"};
    std::vector<std::string> twoWalks = walk;
    twoWalks.insert(twoWalks.end(), walk.begin(), walk.end());
    EXPECT_EQ(binder.calls, twoWalks);
    EXPECT_EQ(binder.RowCount, 3);
}

TEST_F(Driver, ASetAskedDuringAWalkIsBuiltAtOnceAndSentAfterIt)
{
    Recorder binder;
    TableBinder(binder);
    binder.SetStatusTarget(memo.get());
    int getsDone = 0;
    int setsDone = 0;
    binder.GetFinished = [&](QvSNMPRequest2Controls*, QvSNMPError*) { ++getsDone; };
    binder.SetFinished = [&](QvSNMPRequest2Controls*, QvSNMPError*) { ++setsDone; };
    ASSERT_TRUE(binder.Get());
    SelectRow(binder, {"2", "zwei", "22", "102"});
    // BeforeSet runs at once, right after BeforeGet, so the set's value is taken now.
    ASSERT_TRUE(binder.Set(1, false, "1"));  // the name alone, then a re-read
    // The window clears its inputs right after the call: the set keeps its value.
    binder.Request.VarList.GetVar(1)->value = "";
    // This Get joins the set's re-read, so only one walk follows the SET.
    binder.Get();  // the window's own re-read joins the set's
    EXPECT_TRUE(binder.Busy);
    ASSERT_TRUE(reqtest::PumpUntil([&] { return !binder.Busy; }));
    std::vector<std::string> expected = Walks(1);
    expected.push_back("SET");
    const auto second = Walks(1);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(log.KindsSince(), expected);
    EXPECT_EQ(getsDone, 1);
    // SetFinished is not called, since a later request ended the sequence.
    EXPECT_EQ(setsDone, 0) << "the set was not the last request";
    EXPECT_EQ(binder.calls, (std::vector<std::string>{"BeforeGet", "BeforeSet", "Row 1|one|(NOTDONE)|101",
                                                      "Row 2|two|22|102", "Row 3|three|(NOTDONE)|103", "AfterGet",
                                                      "AfterSet", "BeforeGet", "Row 1|one|(NOTDONE)|101",
                                                      "Row 2|zwei|22|102", "Row 3|three|(NOTDONE)|103", "AfterGet"}))
        << "the re-read shows the value the set sent";
    const auto lines = MemoLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Timeless(lines[0]), "Get: Ok! Receive at TIME.");
    EXPECT_EQ(Timeless(lines[1]), "Set: Ok! Receive at TIME.");
    EXPECT_EQ(Timeless(lines[2]), "Get: Ok! Receive at TIME.");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Driver, AGetAfterTwoSetsReadsAfterBoth)
{
    Recorder binder;
    TableBinder(binder);
    binder.SetStatusTarget(memo.get());
    ASSERT_TRUE(binder.Get());
    SelectRow(binder, {"1", "eins", "(NOTDONE)", "101"});
    // Each set joins the Get that follows it; the log reads walk, SET, walk, SET, walk.
    ASSERT_TRUE(binder.Set(0, false, "1"));
    ASSERT_TRUE(binder.Get());
    SelectRow(binder, {"3", "drei", "(NOTDONE)", "103"});
    ASSERT_TRUE(binder.Set(0, false, "1"));
    ASSERT_TRUE(binder.Get());
    ASSERT_TRUE(reqtest::PumpUntil([&] { return !binder.Busy; }));
    std::vector<std::string> expected;
    for (const char* step : {"walk", "SET", "walk", "SET", "walk"}) {
        const auto part = std::string(step) == "walk" ? Walks(1) : std::vector<std::string>{step};
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(log.KindsSince(), expected);
    EXPECT_EQ(binder.calls.back(), "AfterGet");
    // The last walk's rows sit just before AfterGet, and both written names are there.
    EXPECT_EQ(binder.calls[binder.calls.size() - 4], "Row 1|eins|(NOTDONE)|101");
    EXPECT_EQ(binder.calls[binder.calls.size() - 2], "Row 3|drei|(NOTDONE)|103");
}

TEST_F(Driver, StopDropsTheWaitingRequestsAndEndsOnce)
{
    Recorder binder;
    TableBinder(binder);
    binder.SetStatusTarget(memo.get());
    int finished = 0;
    binder.GetFinished = [&](QvSNMPRequest2Controls*, QvSNMPError*) { ++finished; };
    ASSERT_TRUE(binder.Get());
    SelectRow(binder, {"1", "eins", "(NOTDONE)", "101"});
    // A set is queued behind the running walk.
    ASSERT_TRUE(binder.Set(1, false, "1"));
    // The stop drops the waiting set and ends the walk; GetFinished runs once.
    binder.Request.Active = false;
    ASSERT_TRUE(reqtest::PumpUntil([&] { return !binder.Busy; }));
    EXPECT_EQ(finished, 1);
    // Busy clears at the stop, before the walk's get-next is answered (or
    // even taken): its reply, once in, has set nothing off.
    ASSERT_TRUE(kvxtest::WaitForAllReplies());
    // Only the walk's first GETNEXT ever reaches the agent, and no SET follows.
    EXPECT_EQ(log.AwaitKindsSince({"GETNEXT"}), std::vector<std::string>{"GETNEXT"});
}

class DriverSlowAgent : public Driver {
protected:
    void SetUp() override
    {
        Driver::SetUp();
        // Every answer comes after a 300 delay, so the walk's first reply is still on its way at
        // the stop.
        StartAgent({"--delay", "300"});
    }
};

// Stop while the walk's first get-next waits for its answer, then a Set and
// a Refresh at once: the binder is free, and the stopped walk's reply, which
// comes first, is not taken for a row of the new walk.
TEST_F(DriverSlowAgent, StopFreesTheBinderAtOnceAndDropsTheStoppedWalksReply)
{
    Recorder binder;
    TableBinder(binder);
    binder.SetStatusTarget(memo.get());
    int finished = 0;
    binder.GetFinished = [&](QvSNMPRequest2Controls*, QvSNMPError* r) { finished += r->code == 0; };
    ASSERT_TRUE(binder.Get());
    // Clearing Active at once runs AfterGet, calls GetFinished with code 0 and frees the binder
    // without waiting for the reply.
    binder.Request.Active = false;
    EXPECT_FALSE(binder.Busy);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(binder.calls, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
    ASSERT_EQ(MemoLines().size(), 1u);
    EXPECT_EQ(Timeless(MemoLines()[0]), "Get: Stop, SNMP Request is not active. Receive at TIME.");

    binder.calls.clear();
    // Active must be set again before the next Set and Get can run.
    binder.Request.Active = true;
    SelectRow(binder, {"1", "eins", "(NOTDONE)", "101"});
    ASSERT_TRUE(binder.Set(0, false, "1"));
    ASSERT_TRUE(binder.Get());
    Wait(binder);
    EXPECT_EQ(binder.calls, (std::vector<std::string>{"BeforeSet", "AfterSet", "BeforeGet", "Row 1|eins|(NOTDONE)|101",
                                                      "Row 2|two|22|102", "Row 3|three|(NOTDONE)|103", "AfterGet"}));
    // The stopped walk's GETNEXT comes first, then the SET and one full walk. Its late reply is
    // not counted as a row.
    std::vector<std::string> expected{"GETNEXT", "SET"};
    const auto walk = Walks(1);
    expected.insert(expected.end(), walk.begin(), walk.end());
    EXPECT_EQ(log.AwaitKindsSince(expected), expected);
    const auto lines = MemoLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Timeless(lines[1]), "Set: Ok! Receive at TIME.");
    EXPECT_EQ(Timeless(lines[2]), "Get: Ok! Receive at TIME.");
    // No reply is left outstanding at the end.
    EXPECT_EQ(binder.Request.PendingReplies, 0);
}

// Every variable left out: in both modes nothing goes to the agent, and the
// status line says so instead of "Ok!".
TEST_F(Driver, ASetWithNothingLeftToWriteSendsNothingAndIsNoSuccess)
{
    for (std::uint8_t mode : {0, 1}) {
        Recorder binder;
        TableBinder(binder);
        binder.Mode = mode;
        binder.SetStatusTarget(memo.get());
        SelectRow(binder, {"1", "eins", "(NOTDONE)", "101"});
        // With no column left to write, Set returns false at once: only BeforeSet runs and
        // LastReport says "Nothing to write.".
        binder.Request.VarList.GetVar(1)->access |= ACC_INVALID;  // the one writable column
        EXPECT_FALSE(binder.Set(1, false, ""));
        EXPECT_FALSE(binder.Busy);
        EXPECT_EQ(binder.Request.LastReport.message, "Nothing to write.");
        EXPECT_EQ(binder.calls, std::vector<std::string>{"BeforeSet"});
    }
    ASSERT_TRUE(kvxtest::WaitForAllReplies());
    EXPECT_TRUE(log.KindsSince().empty()) << "no set, and no re-read";
    EXPECT_EQ(MemoLines().size(), 2u);
    for (const std::string& line : MemoLines())
        EXPECT_EQ(Timeless(line), "Set: Nothing to write. Receive at TIME.");
    EXPECT_TRUE(boxes.empty());
}

// A blocking request asked from inside the binder's own walk (a click
// handled while the walk waits for a reply).
class ReentrantRecorder : public Recorder {
public:
    void RowReceived() override
    {
        Recorder::RowReceived();
        // RowCount is 0 while the first row is handled, so the nested calls are made only once.
        if (RowCount == 0) {
            nestedGet = Get();
            nestedSet = Set(0, false, "1");
        }
    }
    // Both start true, so a handler that never ran shows up as a failure.
    bool nestedGet = true;
    bool nestedSet = true;
};

TEST_F(Driver, ABlockingRequestOfABusyBinderIsRefused)
{
    ReentrantRecorder binder;
    TableBinder(binder);
    binder.Mode = 0;
    binder.SetStatusTarget(memo.get());
    // The outer blocking walk finishes all three rows, while both nested requests are refused with
    // a status line each.
    EXPECT_TRUE(binder.Get());
    EXPECT_FALSE(binder.nestedGet);
    EXPECT_FALSE(binder.nestedSet);
    EXPECT_EQ(binder.RowCount, 3);
    EXPECT_EQ(log.KindsSince(), Walks(1));
    const auto lines = MemoLines();
    ASSERT_EQ(lines.size(), 3u);
    // The two refusals come before the walk's own "Get: Ok!" line.
    EXPECT_EQ(Timeless(lines[0]), "Get: The previous request is still under way! Receive at TIME.");
    EXPECT_EQ(Timeless(lines[1]), "Set: The previous request is still under way! Receive at TIME.");
}

TEST_F(Driver, AnSNMPv1RefusalOfAnAsynchronousTableSetIsTheAgentsError)
{
    Recorder binder;
    // This binder has no status target and runs in the default, asynchronous mode.
    reqtest::SetList(binder.Request, {{Oid("1.1.1.1")}, {Oid("1.1.1.10"), SYN_INTEGER, ACC_READWRITE}}, MVT_FMV, 1);
    int finished = 0;
    binder.GetFinished = [&](QvSNMPRequest2Controls*, QvSNMPError*) { ++finished; };
    SelectRow(binder, {"3", "7"});
    ASSERT_TRUE(binder.Set(1, false, ""));
    ASSERT_TRUE(reqtest::PumpUntil([&] { return !binder.Busy; }));
    // The agent's refusal shows the message for QVERR_NO_SUCH_NAME in a box.
    EXPECT_EQ(boxes, std::vector<std::string>{MessageOfCode(QVERR_NO_SUCH_NAME)});
    EXPECT_EQ(log.KindsSince(), std::vector<std::string>{"SET"}) << "no re-read after a refusal";
}

TEST(StatusLine, TemplatesAndTargets)
{
    Recorder binder;
    TStatusBar bar(nullptr);
    // The line has the form "<Get|Set>: <text> [Request:<name>.] Receive at <time>.", with
    // Operation 0 giving Get and 1 giving Set.
    TStatusPanel* panel = bar.Panels()->Add();
    struct Case {
        int operation;
        const char* name;
        const char* expected;
    } cases[] = {
        {0, "", "Get: failed Receive at TIME."},
        {1, "", "Set: failed Receive at TIME."},
        {1, "VLANs", "Set: failed Request:VLANs. Receive at TIME."},
    };
    for (const Case& c : cases) {
        binder.Operation = c.operation;
        binder.Request.VarList.name = c.name;
        binder.SetStatusTarget(&bar);
        binder.ShowStatus("failed");
        EXPECT_EQ(Timeless(bar.SimpleText()), c.expected);
        // SetStatusPanel moves the output from the bar's SimpleText to the panel.
        binder.SetStatusPanel(panel);
        binder.ShowStatus("failed");
        EXPECT_EQ(Timeless(panel->Text()), c.expected);
    }
    // A null target shows nothing anywhere, so the panel keeps its last text.
    binder.SetStatusTarget(nullptr);
    binder.ShowStatus("nowhere");
    EXPECT_EQ(Timeless(panel->Text()), "Set: failed Request:VLANs. Receive at TIME.");
}

TEST(StatusLine, ATemplateWithoutVarListKeepsItsText)
{
    // Only the first template is used here. Both [ERROR] placeholders take the text and [TIME]
    // takes the time.
    static const char* const texts[] = {"[ERROR] at [TIME] ([ERROR])", "x"};
    static const MessageTable table(texts, 2);
    const MessageTable* saved = StatusTemplates;
    // StatusTemplates is global; the previous table is restored before the check, so the following
    // tests see the usual templates.
    StatusTemplates = &table;
    Recorder binder;
    TStatusBar bar(nullptr);
    binder.SetStatusTarget(&bar);
    binder.ShowStatus("E");
    StatusTemplates = saved;
    EXPECT_EQ(Timeless(bar.SimpleText()), "E at TIME (E)");
}

}  // namespace
