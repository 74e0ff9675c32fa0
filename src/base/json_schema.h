// The version of the JSON vocabulary every `--json` document carries as
// its first member, `schema_version` (doc/json.md). It rises when a field
// is renamed, removed or changes its type or units; a new field beside the
// old ones leaves it as it is.
#pragma once

namespace clinavex {

inline constexpr int kJsonSchemaVersion = 1;
inline constexpr const char* kJsonSchemaKey = "schema_version";

}  // namespace clinavex
