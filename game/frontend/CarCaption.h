#pragma once
// Shows the name of the car the showroom shows: its object's name, in capitals, with
// underscores as spaces ("City_Taxi" reads "CITY TAXI").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/frontend/CarsMenu.h"

class CarCaption : public vantage::Component {
public:
    vantage::Ref<CarsMenu> menu;
    vantage::Ref<vantage::Text> label;

    static std::string DisplayName(const std::string& objectName);

    void LateUpdate() override;
};
