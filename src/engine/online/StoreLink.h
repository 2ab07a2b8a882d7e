#pragma once

#include <string>
#include <string_view>

#include "engine/content/Asset.h"

namespace engine {

/// The form of a link to an app's page in the store.
class StoreLink : public Asset {
public:
    static void Describe(Fields<StoreLink>& fields);

    void Open(std::string_view appId) const;

private:
    void OnValidate() override;

    std::string _template;  // "{id}" stands for the percent-encoded id
};

}  // namespace engine
