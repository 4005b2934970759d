/*
 * While a StartupReadsWait object lives, the SNMP library's blocking waits call WaitWhileStarting.
 * That hook pumps the application's messages so windows repaint, and it returns whether the
 * application is terminating. A single X11 event filter, shared by all objects, turns a window
 * manager's WM_DELETE_WINDOW request into Application->Terminate(), which the hook then reports.
 * The destructor restores the hook saved by the constructor, and it drops the filter only when no
 * hook was installed before.
 */
#include "app/StartupReadsWait.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "snmplib/Snmp.h"
#include "vcl/Forms.h"

namespace {

xcb_atom_t AtomOf(xcb_connection_t* connection, const char* name)
{
    // Asks the server synchronously; xcb allocates the reply with malloc, so it is freed here, and
    // a failed request yields XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Qt drops the window manager's close request to a window that a modal one
// blocks, as the waiting window blocks the main window: the request is
// taken here, before Qt sees it.
class CloseRequestFilter : public QAbstractNativeEventFilter {
public:
    CloseRequestFilter()
    {
        // With no application or no X11 connection, the atoms stay XCB_ATOM_NONE and the filter
        // lets every event pass.
        auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
            protocols = AtomOf(connection, "WM_PROTOCOLS");
            deleteWindow = AtomOf(connection, "WM_DELETE_WINDOW");
        }
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || protocols == XCB_ATOM_NONE)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The mask drops the bit that X sets on events sent by another client, which is how window
        // managers deliver WM_PROTOCOLS messages.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->format == 32 && client->type == protocols && client->data.data32[0] == deleteWindow)
            Application->Terminate();
        return false;
    }

private:
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow = XCB_ATOM_NONE;
};

bool WaitWhileStarting()
{
    // A wait that starts while messages are already being processed does not pump again, but it
    // still reports termination.
    static bool waiting = false;
    if (!waiting) {
        waiting = true;
        Application->ProcessMessages();
        waiting = false;
    }
    return Application->Terminated();
}

CloseRequestFilter* closeRequests = nullptr;

}  // namespace

StartupReadsWait::StartupReadsWait() : previous(SetBlockingWaitHook(WaitWhileStarting))
{
    if (!closeRequests && qApp) {
        closeRequests = new CloseRequestFilter;
        qApp->installNativeEventFilter(closeRequests);
    }
}

StartupReadsWait::~StartupReadsWait()
{
    SetBlockingWaitHook(previous);
    // Only the object that found no hook installed removes and deletes the shared filter.
    if (!previous && closeRequests) {
        qApp->removeNativeEventFilter(closeRequests);
        delete closeRequests;
        closeRequests = nullptr;
    }
}
