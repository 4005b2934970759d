#pragma once
// The one way a binder ends: an LED binder stops polling, its request is made inactive, an outstanding
// reply is let in while messages are processed (the processor is yielded
// between looks), and the binder is deleted. The wait is bounded by the
// request's own time-out and retries; a reply that comes even later is
// dropped by the request, so nothing touches the deleted binder.
class QvSNMPRequest2Controls;

void StopAndDeleteBinder(QvSNMPRequest2Controls* binder);

// The same through the owner's pointer, which is cleared first.
template <class Binder>
void StopAndDelete(Binder*& binder)
{
    Binder* going = binder;
    binder = nullptr;
    if (going) StopAndDeleteBinder(going);
}

// Waits, as above, until the binder has no request under way or the bound
// is reached; true when it is idle.
bool AwaitIdle(QvSNMPRequest2Controls* binder);
