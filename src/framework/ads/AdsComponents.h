#pragma once

namespace Brisk {

/// Lets templates name the ads facade's component ("MockAdsUI"). The game registers it with its
/// window components; a tool or test that builds the template on its own calls this first.
void RegisterAdsComponents();

}  // namespace Brisk
