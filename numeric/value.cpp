#include "numeric/value.h"
