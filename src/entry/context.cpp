#include "entry/context.h"

namespace clinavex {

ContextString ContextKey;
ContextString FormContext;

}  // namespace clinavex
