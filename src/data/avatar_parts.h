// The parts that the profile avatar editor offers, in its order. A new avatar wears the first of each list; the first
// of the earrings, make-up and glasses is not an item but stands for wearing none.
#pragma once

#include <cstdint>
#include <vector>

namespace DataManager {

// The IDs need 64 bits and stand in display order, not sorted, so a binary search would miss
// entries. Putting another one first changes the eyes of a new avatar.
inline const std::vector<std::int64_t> avatarEyesIDs{63723769488709, 63723769382060, 63723769572796,
                                                     63723769342456, 63723769425018, 63723769232679,
                                                     63723769616801, 63723769519486, 63723769546847};
// Like the other lists it is inline and const, so the files that include this header share one
// copy and cannot alter it.
inline const std::vector<std::int64_t> avatarHairIDs{63724801436341, 63724806335132, 63724809062917, 63724809794090,
                                                     63724809701189, 63724459843539, 63724806426858, 63723751914977,
                                                     63724806717361, 63724812264236};
// Zero is the entry for no earrings, followed by ten items. It must be told apart before an entry
// is looked up as an item.
inline const std::vector<std::int64_t> avatarEarringsIDs{0,
                                                         63723769988342,
                                                         63723771365395,
                                                         63749786901745,
                                                         63723771763861,
                                                         63723771916479,
                                                         63723771840666,
                                                         63723771115887,
                                                         63723771286935,
                                                         63723771627090,
                                                         63723771469865};
// One means no make-up. The three optional lists use different numbers for none, 0, 1 and 2, so
// such an entry still tells which list it came from when the choices are kept together.
inline const std::vector<std::int64_t> avatarMakeupIDs{1,
                                                       63724460662545,
                                                       63724461670343,
                                                       63724461892473,
                                                       63724461230093,
                                                       63724460922270,
                                                       63724461012532,
                                                       63724460726688,
                                                       63724461328517,
                                                       63724460797325,
                                                       63724460970682};
// Two means no glasses; four items follow. A new entry must go after the 2, or a new avatar would
// start with glasses on.
inline const std::vector<std::int64_t> avatarGlassesIDs{2, 63723767981908, 63723767429786, 63723767808060,
                                                        63723767888483};
// As with eyes and hair, no entry stands for none, so the first one is already an item to wear.
inline const std::vector<std::int64_t> avatarSkinsIDs{63749177926914, 63749957755738, 63749957885491, 63749957713777,
                                                      63749957663481, 63748997202068, 63749957986992, 63749957839539,
                                                      63749177964479, 63749957636130};

}  // namespace DataManager
