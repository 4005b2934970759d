#pragma once
#include <vector>

#include "shell/MenuCommand.h"

// The generic windows of the "Security" menu (and its one empty item): the
// IP-MAC-port binding settings and snooping tables, AAC, SSH, SSL
// certificate and Cordon engine settings, 802.1X and RADIUS, MBA, web
// authentication and JWAC, compound authentication and BPDU protection.
const std::vector<MenuCommand>& SecurityGenericCommands();
