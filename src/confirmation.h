#pragma once
// What the three confirmations share: a banner with the title and no banner button, the star
// background, the question across the screen and the circuit buttons "yes" and "no".
#include <string>

#include "screens.h"
#include "textLookup/textLookup.h"

struct ConfirmationScreen : Screen {
    enum class Form { banner, strip };

    ConfirmationScreen(std::string name, const textLookup::ConfirmScreenTexts& texts, Form form);

    void display() override;

protected:
    void onListClick(const std::string& list, const std::string& name) override;
    virtual void yes() = 0;
    virtual void no() = 0;

private:
    const textLookup::ConfirmScreenTexts& texts_;
    Form form_;
};
