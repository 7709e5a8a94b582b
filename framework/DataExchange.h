// Attaches the controls of a dialog template to the dialog's control objects.
#pragma once

#include "framework/Wnd.h"

class CDataExchange {
public:
    explicit CDataExchange(CWnd* pDlgWnd);

    CWnd* m_pDlgWnd;
};

// Binds rControl to the dialog's child nIDC the first time it runs.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
