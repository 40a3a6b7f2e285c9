/*
 * Maps an axis number to its label field: 1 to 5 pick their own field, and any other number gives
 * lib_ana6.
 */
#include "common/core/RunContext.h"

RunContext ctx;

QString& RunContext::lib_ana(int axis)
{
    switch (axis) {
    case 1: return lib_ana1;
    case 2: return lib_ana2;
    case 3: return lib_ana3;
    case 4: return lib_ana4;
    case 5: return lib_ana5;
    default: return lib_ana6;
    }
}
