#pragma once
// VLAN > Q-in-Q > Port Table: the one Q-in-Q command that decides on its
// own. It reads the global Q-in-Q state first and offers no Edit while
// Q-in-Q is disabled.
#include "shell/GenericWindow.h"

class TObject;

// The port table window as the generic window opens it with Edit in place.
const GenericWindow& QinQPortTableWindow();

// The menu handler: reads the state, refuses with the read's message when
// it fails (no window), warns and drops Edit when the state is "disabled".
void OpenQinQPortTable(TObject* Sender);
