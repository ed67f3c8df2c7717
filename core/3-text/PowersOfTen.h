// The powers of ten that scale a count to eighteen digits, each the Extended value nearest to
// it, written as its exponent field and significand so that every machine has the same bits.
#pragma once

#include <array>
#include <cstdint>

#include "core/1-extended/Extended.h"

namespace powers_of_ten {

// Builds powers of ten at compile time from raw exponent and significand fields, so no decimal
// literal is converted or rounded by a compiler. The three tables split an exponent n into a + 32b
// + 512c: one entry from each, multiplied together, gives 10^n. For n = 4932 that is a = 4, b = 10
// and c = 9, since 4 + 320 + 4608 = 4932. Entry 0 of each table is exactly one, so a part that is
// zero needs no special case. Indices must stay within 0 to 31, 0 to 15 and 0 to 9.
constexpr Extended FromFields(std::uint16_t exponentField, std::uint64_t significand) {
  // The sign is fixed to positive. The value is significand / 2^63 x 2^(exponentField - 16383),
  // and the significand's top bit must be set, as it is in each entry below. For 10^4 the field
  // 0x400C is 16396, giving 2^13 = 8192, and 0x9C40000000000000 / 2^63 is 1.220703125; their
  // product is 10000. Powers up to 10^27 are exact, because 5^27 still fits in 64 bits; from 10^28
  // on the entries are rounded, so a product of such entries carries their errors as well as its
  // own rounding.
  return Extended::FromFields(false, exponentField, significand);
}

}  // namespace powers_of_ten

// 10^a for a = 0 ... 31.
inline constexpr std::array<Extended, 32> kTenToThe = {
    powers_of_ten::FromFields(0x3FFF, 0x8000000000000000),  // 10^0
    powers_of_ten::FromFields(0x4002, 0xA000000000000000),  // 10^1
    powers_of_ten::FromFields(0x4005, 0xC800000000000000),  // 10^2
    powers_of_ten::FromFields(0x4008, 0xFA00000000000000),  // 10^3
    powers_of_ten::FromFields(0x400C, 0x9C40000000000000),  // 10^4
    powers_of_ten::FromFields(0x400F, 0xC350000000000000),  // 10^5
    powers_of_ten::FromFields(0x4012, 0xF424000000000000),  // 10^6
    powers_of_ten::FromFields(0x4016, 0x9896800000000000),  // 10^7
    powers_of_ten::FromFields(0x4019, 0xBEBC200000000000),  // 10^8
    powers_of_ten::FromFields(0x401C, 0xEE6B280000000000),  // 10^9
    powers_of_ten::FromFields(0x4020, 0x9502F90000000000),  // 10^10
    powers_of_ten::FromFields(0x4023, 0xBA43B74000000000),  // 10^11
    powers_of_ten::FromFields(0x4026, 0xE8D4A51000000000),  // 10^12
    powers_of_ten::FromFields(0x402A, 0x9184E72A00000000),  // 10^13
    powers_of_ten::FromFields(0x402D, 0xB5E620F480000000),  // 10^14
    powers_of_ten::FromFields(0x4030, 0xE35FA931A0000000),  // 10^15
    powers_of_ten::FromFields(0x4034, 0x8E1BC9BF04000000),  // 10^16
    powers_of_ten::FromFields(0x4037, 0xB1A2BC2EC5000000),  // 10^17
    powers_of_ten::FromFields(0x403A, 0xDE0B6B3A76400000),  // 10^18
    powers_of_ten::FromFields(0x403E, 0x8AC7230489E80000),  // 10^19
    powers_of_ten::FromFields(0x4041, 0xAD78EBC5AC620000),  // 10^20
    powers_of_ten::FromFields(0x4044, 0xD8D726B7177A8000),  // 10^21
    powers_of_ten::FromFields(0x4048, 0x878678326EAC9000),  // 10^22
    powers_of_ten::FromFields(0x404B, 0xA968163F0A57B400),  // 10^23
    powers_of_ten::FromFields(0x404E, 0xD3C21BCECCEDA100),  // 10^24
    powers_of_ten::FromFields(0x4052, 0x84595161401484A0),  // 10^25
    powers_of_ten::FromFields(0x4055, 0xA56FA5B99019A5C8),  // 10^26
    powers_of_ten::FromFields(0x4058, 0xCECB8F27F4200F3A),  // 10^27
    powers_of_ten::FromFields(0x405C, 0x813F3978F8940984),  // 10^28
    powers_of_ten::FromFields(0x405F, 0xA18F07D736B90BE5),  // 10^29
    powers_of_ten::FromFields(0x4062, 0xC9F2C9CD04674EDF),  // 10^30
    powers_of_ten::FromFields(0x4065, 0xFC6F7C4045812296),  // 10^31
};

// 10^(32 b) for b = 0 ... 15.
inline constexpr std::array<Extended, 16> kTenToThe32Times = {
    powers_of_ten::FromFields(0x3FFF, 0x8000000000000000),  // 10^0
    powers_of_ten::FromFields(0x4069, 0x9DC5ADA82B70B59E),  // 10^32
    powers_of_ten::FromFields(0x40D3, 0xC2781F49FFCFA6D5),  // 10^64
    powers_of_ten::FromFields(0x413D, 0xEFB3AB16C59B14A3),  // 10^96
    powers_of_ten::FromFields(0x41A8, 0x93BA47C980E98CE0),  // 10^128
    powers_of_ten::FromFields(0x4212, 0xB616A12B7FE617AA),  // 10^160
    powers_of_ten::FromFields(0x427C, 0xE070F78D3927556B),  // 10^192
    powers_of_ten::FromFields(0x42E7, 0x8A5296FFE33CC930),  // 10^224
    powers_of_ten::FromFields(0x4351, 0xAA7EEBFB9DF9DE8E),  // 10^256
    powers_of_ten::FromFields(0x43BB, 0xD226FC195C6A2F8C),  // 10^288
    powers_of_ten::FromFields(0x4426, 0x81842F29F2CCE376),  // 10^320
    powers_of_ten::FromFields(0x4490, 0x9FA42700DB900AD2),  // 10^352
    powers_of_ten::FromFields(0x44FA, 0xC4C5E310AEF8AA17),  // 10^384
    powers_of_ten::FromFields(0x4564, 0xF28A9C07E9B09C59),  // 10^416
    powers_of_ten::FromFields(0x45CF, 0x957A4AE1EBF7F3D4),  // 10^448
    powers_of_ten::FromFields(0x4639, 0xB83ED8DC0795A262),  // 10^480
};

// 10^(512 c) for c = 0 ... 9.
inline constexpr std::array<Extended, 10> kTenToThe512Times = {
    powers_of_ten::FromFields(0x3FFF, 0x8000000000000000),  // 10^0
    powers_of_ten::FromFields(0x46A3, 0xE319A0AEA60E91C7),  // 10^512
    powers_of_ten::FromFields(0x4D48, 0xC976758681750C17),  // 10^1024
    powers_of_ten::FromFields(0x53ED, 0xB2B8353B3993A7E4),  // 10^1536
    powers_of_ten::FromFields(0x5A92, 0x9E8B3B5DC53D5DE5),  // 10^2048
    powers_of_ten::FromFields(0x6137, 0x8CA554C020A1F0A6),  // 10^2560
    powers_of_ten::FromFields(0x67DB, 0xF9895D25D88B5A8B),  // 10^3072
    powers_of_ten::FromFields(0x6E80, 0xDD5DC8A2BF27F3F8),  // 10^3584
    powers_of_ten::FromFields(0x7525, 0xC46052028A20979B),  // 10^4096
    powers_of_ten::FromFields(0x7BCA, 0xAE3511626ED559F0),  // 10^4608
};
