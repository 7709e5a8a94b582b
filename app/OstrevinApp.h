// The Qelmarch product: its portal addresses and its logo.
#pragma once

#include "app/OPClientApp.h"

class COstrevinApp : public COPClientApp {
public:
    COstrevinApp();
    ~COstrevinApp() override;

    std::unique_ptr<Gdiplus::Bitmap> CreateLogoImage(UINT artScale) override;
    void InitProductSettings() override;
};
