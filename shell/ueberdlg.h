// The About dialog "UEBERDLG": the product title, the icon and OK.
#pragma once

#include "platform/dialog.h"
#include "platform/dienste.h"

class QWidget;

namespace kurvilo {

const Dialogvorlage& Ueberdialog();

// Modal; shows "Über Kurvilo" in the status line when it opens.
void ZeigeUeberdialog(QWidget& eltern, Statusausgabe& status);

} // namespace kurvilo
