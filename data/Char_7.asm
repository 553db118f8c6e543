; Char_7.asm: 7-row sign font, 6 columns used
; made by tools/fontgen/fontgen.py from tools/fontgen/faces; edit the faces
; one record per glyph row, top row first, leftmost column first

;  32 space
c032: DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
;  33 '!'
c033: DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 00000000B
      DB 10000000B
;  34 '"'
c034: DB 10100000B
      DB 10100000B
      DB 10100000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
;  35 '#'
c035: DB 01010000B
      DB 01010000B
      DB 11111000B
      DB 01010000B
      DB 11111000B
      DB 01010000B
      DB 01010000B
;  36 '$'
c036: DB 00100000B
      DB 01111000B
      DB 10100000B
      DB 01110000B
      DB 00101000B
      DB 11110000B
      DB 00100000B
;  37 '%'
c037: DB 11000000B
      DB 11001000B
      DB 00010000B
      DB 00100000B
      DB 01000000B
      DB 10011000B
      DB 00011000B
;  38 '&'
c038: DB 01100000B
      DB 10010000B
      DB 10100000B
      DB 01000000B
      DB 10101000B
      DB 10010000B
      DB 01101000B
;  39 '''
c039: DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
;  40 '('
c040: DB 00100000B
      DB 01000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 01000000B
      DB 00100000B
;  41 ')'
c041: DB 10000000B
      DB 01000000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 01000000B
      DB 10000000B
;  42 '*'
c042: DB 00000000B
      DB 00100000B
      DB 10101000B
      DB 01110000B
      DB 10101000B
      DB 00100000B
      DB 00000000B
;  43 '+'
c043: DB 00000000B
      DB 00100000B
      DB 00100000B
      DB 11111000B
      DB 00100000B
      DB 00100000B
      DB 00000000B
;  44 ','
c044: DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 01000000B
      DB 01000000B
      DB 10000000B
;  45 '-'
c045: DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 11111000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
;  46 '.'
c046: DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 11000000B
      DB 11000000B
;  47 '/'
c047: DB 00000000B
      DB 00001000B
      DB 00010000B
      DB 00100000B
      DB 01000000B
      DB 10000000B
      DB 00000000B
;  48 '0'
c048: DB 01110000B
      DB 10001000B
      DB 10011000B
      DB 10101000B
      DB 11001000B
      DB 10001000B
      DB 01110000B
;  49 '1'
c049: DB 00100000B
      DB 01100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 01110000B
;  50 '2'
c050: DB 01110000B
      DB 10001000B
      DB 00001000B
      DB 00010000B
      DB 00100000B
      DB 01000000B
      DB 11111000B
;  51 '3'
c051: DB 11111000B
      DB 00010000B
      DB 00100000B
      DB 00010000B
      DB 00001000B
      DB 10001000B
      DB 01110000B
;  52 '4'
c052: DB 00010000B
      DB 00110000B
      DB 01010000B
      DB 10010000B
      DB 11111000B
      DB 00010000B
      DB 00010000B
;  53 '5'
c053: DB 11111000B
      DB 10000000B
      DB 11110000B
      DB 00001000B
      DB 00001000B
      DB 10001000B
      DB 01110000B
;  54 '6'
c054: DB 00110000B
      DB 01000000B
      DB 10000000B
      DB 11110000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
;  55 '7'
c055: DB 11111000B
      DB 00001000B
      DB 00010000B
      DB 00100000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
;  56 '8'
c056: DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
;  57 '9'
c057: DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 01111000B
      DB 00001000B
      DB 00010000B
      DB 01100000B
;  58 ':'
c058: DB 00000000B
      DB 11000000B
      DB 11000000B
      DB 00000000B
      DB 11000000B
      DB 11000000B
      DB 00000000B
;  59 ';'
c059: DB 00000000B
      DB 11000000B
      DB 11000000B
      DB 00000000B
      DB 11000000B
      DB 01000000B
      DB 10000000B
;  60 '<'
c060: DB 00010000B
      DB 00100000B
      DB 01000000B
      DB 10000000B
      DB 01000000B
      DB 00100000B
      DB 00010000B
;  61 '='
c061: DB 00000000B
      DB 00000000B
      DB 11111000B
      DB 00000000B
      DB 11111000B
      DB 00000000B
      DB 00000000B
;  62 '>'
c062: DB 10000000B
      DB 01000000B
      DB 00100000B
      DB 00010000B
      DB 00100000B
      DB 01000000B
      DB 10000000B
;  63 '?'
c063: DB 01110000B
      DB 10001000B
      DB 00001000B
      DB 00010000B
      DB 00100000B
      DB 00000000B
      DB 00100000B
;  64 '@'
c064: DB 01110000B
      DB 10001000B
      DB 00001000B
      DB 01101000B
      DB 10101000B
      DB 10101000B
      DB 01110000B
;  65 'A'
c065: DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 11111000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
;  66 'B'
c066: DB 11110000B
      DB 10001000B
      DB 10001000B
      DB 11110000B
      DB 10001000B
      DB 10001000B
      DB 11110000B
;  67 'C'
c067: DB 01110000B
      DB 10001000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10001000B
      DB 01110000B
;  68 'D'
c068: DB 11100000B
      DB 10010000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10010000B
      DB 11100000B
;  69 'E'
c069: DB 11111000B
      DB 10000000B
      DB 10000000B
      DB 11110000B
      DB 10000000B
      DB 10000000B
      DB 11111000B
;  70 'F'
c070: DB 11111000B
      DB 10000000B
      DB 10000000B
      DB 11110000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
;  71 'G'
c071: DB 01110000B
      DB 10001000B
      DB 10000000B
      DB 10111000B
      DB 10001000B
      DB 10001000B
      DB 01111000B
;  72 'H'
c072: DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 11111000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
;  73 'I'
c073: DB 11100000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
;  74 'J'
c074: DB 00111000B
      DB 00010000B
      DB 00010000B
      DB 00010000B
      DB 00010000B
      DB 10010000B
      DB 01100000B
;  75 'K'
c075: DB 10001000B
      DB 10010000B
      DB 10100000B
      DB 11000000B
      DB 10100000B
      DB 10010000B
      DB 10001000B
;  76 'L'
c076: DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 11111000B
;  77 'M'
c077: DB 10001000B
      DB 11011000B
      DB 10101000B
      DB 10101000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
;  78 'N'
c078: DB 10001000B
      DB 10001000B
      DB 11001000B
      DB 10101000B
      DB 10011000B
      DB 10001000B
      DB 10001000B
;  79 'O'
c079: DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
;  80 'P'
c080: DB 11110000B
      DB 10001000B
      DB 10001000B
      DB 11110000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
;  81 'Q'
c081: DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10101000B
      DB 10010000B
      DB 01101000B
;  82 'R'
c082: DB 11110000B
      DB 10001000B
      DB 10001000B
      DB 11110000B
      DB 10100000B
      DB 10010000B
      DB 10001000B
;  83 'S'
c083: DB 01111000B
      DB 10000000B
      DB 10000000B
      DB 01110000B
      DB 00001000B
      DB 00001000B
      DB 11110000B
;  84 'T'
c084: DB 11111000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
;  85 'U'
c085: DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
;  86 'V'
c086: DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01010000B
      DB 00100000B
;  87 'W'
c087: DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10101000B
      DB 10101000B
      DB 10101000B
      DB 01010000B
;  88 'X'
c088: DB 10001000B
      DB 10001000B
      DB 01010000B
      DB 00100000B
      DB 01010000B
      DB 10001000B
      DB 10001000B
;  89 'Y'
c089: DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01010000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
;  90 'Z'
c090: DB 11111000B
      DB 00001000B
      DB 00010000B
      DB 00100000B
      DB 01000000B
      DB 10000000B
      DB 11111000B
;  91 '['
c091: DB 11100000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 11100000B
;  92 '\'
c092: DB 00000000B
      DB 10000000B
      DB 01000000B
      DB 00100000B
      DB 00010000B
      DB 00001000B
      DB 00000000B
;  93 ']'
c093: DB 11100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 11100000B
;  94 '^'
c094: DB 00100000B
      DB 01010000B
      DB 10001000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
;  95 '_'
c095: DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 11111000B
;  96 '`'
c096: DB 10000000B
      DB 01000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
;  97 'a'
c097: DB 00000000B
      DB 00000000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
;  98 'b'
c098: DB 10000000B
      DB 10000000B
      DB 10110000B
      DB 11001000B
      DB 10001000B
      DB 10001000B
      DB 11110000B
;  99 'c'
c099: DB 00000000B
      DB 00000000B
      DB 01110000B
      DB 10000000B
      DB 10000000B
      DB 10001000B
      DB 01110000B
; 100 'd'
c100: DB 00001000B
      DB 00001000B
      DB 01101000B
      DB 10011000B
      DB 10001000B
      DB 10001000B
      DB 01111000B
; 101 'e'
c101: DB 00000000B
      DB 00000000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10000000B
      DB 01110000B
; 102 'f'
c102: DB 00110000B
      DB 01001000B
      DB 01000000B
      DB 11100000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
; 103 'g'
c103: DB 00000000B
      DB 01111000B
      DB 10001000B
      DB 10001000B
      DB 01111000B
      DB 00001000B
      DB 01110000B
; 104 'h'
c104: DB 10000000B
      DB 10000000B
      DB 10110000B
      DB 11001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
; 105 'i'
c105: DB 01000000B
      DB 00000000B
      DB 11000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 106 'j'
c106: DB 00010000B
      DB 00000000B
      DB 00110000B
      DB 00010000B
      DB 00010000B
      DB 10010000B
      DB 01100000B
; 107 'k'
c107: DB 10000000B
      DB 10000000B
      DB 10010000B
      DB 10100000B
      DB 11000000B
      DB 10100000B
      DB 10010000B
; 108 'l'
c108: DB 11000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 109 'm'
c109: DB 00000000B
      DB 00000000B
      DB 11010000B
      DB 10101000B
      DB 10101000B
      DB 10001000B
      DB 10001000B
; 110 'n'
c110: DB 00000000B
      DB 00000000B
      DB 10110000B
      DB 11001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
; 111 'o'
c111: DB 00000000B
      DB 00000000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 112 'p'
c112: DB 00000000B
      DB 11110000B
      DB 10001000B
      DB 10001000B
      DB 11110000B
      DB 10000000B
      DB 10000000B
; 113 'q'
c113: DB 00000000B
      DB 01111000B
      DB 10001000B
      DB 10001000B
      DB 01111000B
      DB 00001000B
      DB 00001000B
; 114 'r'
c114: DB 00000000B
      DB 00000000B
      DB 10110000B
      DB 11001000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
; 115 's'
c115: DB 00000000B
      DB 00000000B
      DB 01111000B
      DB 10000000B
      DB 01110000B
      DB 00001000B
      DB 11110000B
; 116 't'
c116: DB 01000000B
      DB 01000000B
      DB 11100000B
      DB 01000000B
      DB 01000000B
      DB 01001000B
      DB 00110000B
; 117 'u'
c117: DB 00000000B
      DB 00000000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10011000B
      DB 01101000B
; 118 'v'
c118: DB 00000000B
      DB 00000000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01010000B
      DB 00100000B
; 119 'w'
c119: DB 00000000B
      DB 00000000B
      DB 10001000B
      DB 10001000B
      DB 10101000B
      DB 10101000B
      DB 01010000B
; 120 'x'
c120: DB 00000000B
      DB 00000000B
      DB 10001000B
      DB 01010000B
      DB 00100000B
      DB 01010000B
      DB 10001000B
; 121 'y'
c121: DB 00000000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01111000B
      DB 00001000B
      DB 01110000B
; 122 'z'
c122: DB 00000000B
      DB 00000000B
      DB 11111000B
      DB 00010000B
      DB 00100000B
      DB 01000000B
      DB 11111000B
; 123 '{'
c123: DB 00100000B
      DB 01000000B
      DB 01000000B
      DB 10000000B
      DB 01000000B
      DB 01000000B
      DB 00100000B
; 124 '|'
c124: DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
; 125 '}'
c125: DB 10000000B
      DB 01000000B
      DB 01000000B
      DB 00100000B
      DB 01000000B
      DB 01000000B
      DB 10000000B
; 126 '~'
c126: DB 00000000B
      DB 00000000B
      DB 01000000B
      DB 10101000B
      DB 00010000B
      DB 00000000B
      DB 00000000B
; 127 house
c127: DB 00100000B
      DB 01010000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 11111000B
      DB 00000000B
; 128 latin capital letter c with cedilla
c128: DB 01110000B
      DB 10001000B
      DB 10000000B
      DB 10001000B
      DB 01110000B
      DB 00100000B
      DB 01100000B
; 129 latin small letter u with diaeresis
c129: DB 01010000B
      DB 00000000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10011000B
      DB 01101000B
; 130 latin small letter e with acute
c130: DB 00010000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10000000B
      DB 01110000B
; 131 latin small letter a with circumflex
c131: DB 00100000B
      DB 01010000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 132 latin small letter a with diaeresis
c132: DB 01010000B
      DB 00000000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 133 latin small letter a with grave
c133: DB 01000000B
      DB 00100000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 134 latin small letter a with ring above
c134: DB 00100000B
      DB 01010000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 135 latin small letter c with cedilla
c135: DB 00000000B
      DB 01110000B
      DB 10000000B
      DB 10000000B
      DB 10001000B
      DB 01110000B
      DB 01100000B
; 136 latin small letter e with circumflex
c136: DB 00100000B
      DB 01010000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10000000B
      DB 01110000B
; 137 latin small letter e with diaeresis
c137: DB 01010000B
      DB 00000000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10000000B
      DB 01110000B
; 138 latin small letter e with grave
c138: DB 01000000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10000000B
      DB 01110000B
; 139 latin small letter i with diaeresis
c139: DB 10100000B
      DB 00000000B
      DB 11000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 140 latin small letter i with circumflex
c140: DB 01000000B
      DB 10100000B
      DB 11000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 141 latin small letter i with grave
c141: DB 10000000B
      DB 01000000B
      DB 11000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 142 latin capital letter a with diaeresis
c142: DB 01010000B
      DB 00000000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10001000B
      DB 10001000B
; 143 latin capital letter a with ring above
c143: DB 00100000B
      DB 01010000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10001000B
; 144 latin capital letter e with acute
c144: DB 00010000B
      DB 00100000B
      DB 11111000B
      DB 10000000B
      DB 11110000B
      DB 10000000B
      DB 11111000B
; 145 latin small letter ae
c145: DB 00000000B
      DB 00000000B
      DB 11010000B
      DB 00101000B
      DB 01111000B
      DB 10100000B
      DB 01111000B
; 146 latin capital letter ae
c146: DB 01111000B
      DB 10100000B
      DB 10100000B
      DB 10111000B
      DB 11100000B
      DB 10100000B
      DB 10111000B
; 147 latin small letter o with circumflex
c147: DB 00100000B
      DB 01010000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 148 latin small letter o with diaeresis
c148: DB 01010000B
      DB 00000000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 149 latin small letter o with grave
c149: DB 01000000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 150 latin small letter u with circumflex
c150: DB 00100000B
      DB 01010000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10011000B
      DB 01101000B
; 151 latin small letter u with grave
c151: DB 01000000B
      DB 00100000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10011000B
      DB 01101000B
; 152 latin small letter y with diaeresis
c152: DB 01010000B
      DB 00000000B
      DB 10001000B
      DB 10001000B
      DB 01111000B
      DB 00001000B
      DB 01110000B
; 153 latin capital letter o with diaeresis
c153: DB 01010000B
      DB 00000000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 154 latin capital letter u with diaeresis
c154: DB 01010000B
      DB 00000000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 155 cent sign
c155: DB 00100000B
      DB 01110000B
      DB 10100000B
      DB 10100000B
      DB 10101000B
      DB 01110000B
      DB 00100000B
; 156 pound sign
c156: DB 00110000B
      DB 01001000B
      DB 01000000B
      DB 11100000B
      DB 01000000B
      DB 01001000B
      DB 10110000B
; 157 yen sign
c157: DB 10001000B
      DB 01010000B
      DB 11111000B
      DB 00100000B
      DB 11111000B
      DB 00100000B
      DB 00100000B
; 158 peseta sign
c158: DB 11100000B
      DB 10010000B
      DB 11100000B
      DB 10010000B
      DB 10111000B
      DB 10010000B
      DB 10011000B
; 159 latin small letter f with hook
c159: DB 00011000B
      DB 00100000B
      DB 00100000B
      DB 01110000B
      DB 00100000B
      DB 00100000B
      DB 11000000B
; 160 latin small letter a with acute
c160: DB 00010000B
      DB 00100000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 161 latin small letter i with acute
c161: DB 00100000B
      DB 01000000B
      DB 11000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 162 latin small letter o with acute
c162: DB 00010000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 163 latin small letter u with acute
c163: DB 00010000B
      DB 00100000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10011000B
      DB 01101000B
; 164 latin small letter n with tilde
c164: DB 00101000B
      DB 01010000B
      DB 10110000B
      DB 11001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
; 165 latin capital letter n with tilde
c165: DB 00101000B
      DB 01010000B
      DB 10001000B
      DB 11001000B
      DB 10101000B
      DB 10011000B
      DB 10001000B
; 166 feminine ordinal indicator
c166: DB 01100000B
      DB 00010000B
      DB 01110000B
      DB 10010000B
      DB 01110000B
      DB 00000000B
      DB 11110000B
; 167 masculine ordinal indicator
c167: DB 01100000B
      DB 10010000B
      DB 10010000B
      DB 10010000B
      DB 01100000B
      DB 00000000B
      DB 11110000B
; 168 inverted question mark
c168: DB 00100000B
      DB 00000000B
      DB 00100000B
      DB 01000000B
      DB 10000000B
      DB 10001000B
      DB 01110000B
; 169 reversed not sign
c169: DB 00000000B
      DB 00000000B
      DB 11111000B
      DB 10000000B
      DB 10000000B
      DB 00000000B
      DB 00000000B
; 170 not sign
c170: DB 00000000B
      DB 00000000B
      DB 11111000B
      DB 00001000B
      DB 00001000B
      DB 00000000B
      DB 00000000B
; 171 vulgar fraction one half
c171: DB 10000000B
      DB 10001000B
      DB 10010000B
      DB 00100000B
      DB 01011000B
      DB 10001000B
      DB 00011000B
; 172 vulgar fraction one quarter
c172: DB 10000000B
      DB 10001000B
      DB 10010000B
      DB 00100000B
      DB 01010000B
      DB 10111000B
      DB 00010000B
; 173 inverted exclamation mark
c173: DB 10000000B
      DB 00000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
      DB 10000000B
; 174 left-pointing double angle quotation mark
c174: DB 00000000B
      DB 00101000B
      DB 01010000B
      DB 10100000B
      DB 01010000B
      DB 00101000B
      DB 00000000B
; 175 right-pointing double angle quotation mark
c175: DB 00000000B
      DB 10100000B
      DB 01010000B
      DB 00101000B
      DB 01010000B
      DB 10100000B
      DB 00000000B
; 176 light shade
c176: DB 10001000B
      DB 00100000B
      DB 10001000B
      DB 00100000B
      DB 10001000B
      DB 00100000B
      DB 10001000B
; 177 medium shade
c177: DB 10101000B
      DB 01010100B
      DB 10101000B
      DB 01010100B
      DB 10101000B
      DB 01010100B
      DB 10101000B
; 178 dark shade
c178: DB 01110100B
      DB 11011100B
      DB 01110100B
      DB 11011100B
      DB 01110100B
      DB 11011100B
      DB 01110100B
; 179 box drawings light vertical
c179: DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
; 180 box drawings light vertical and left
c180: DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 11100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
; 181 box drawings vertical single and left double
c181: DB 00100000B
      DB 00100000B
      DB 11100000B
      DB 00100000B
      DB 11100000B
      DB 00100000B
      DB 00100000B
; 182 box drawings vertical double and left single
c182: DB 01010000B
      DB 01010000B
      DB 01010000B
      DB 11010000B
      DB 01010000B
      DB 01010000B
      DB 01010000B
; 183 box drawings down double and left single
c183: DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 11110000B
      DB 01010000B
      DB 01010000B
      DB 01010000B
; 184 box drawings down single and left double
c184: DB 00000000B
      DB 00000000B
      DB 11100000B
      DB 00100000B
      DB 11100000B
      DB 00100000B
      DB 00100000B
; 185 box drawings double vertical and left
c185: DB 01010000B
      DB 01010000B
      DB 11010000B
      DB 00010000B
      DB 11010000B
      DB 01010000B
      DB 01010000B
; 186 box drawings double vertical
c186: DB 01010000B
      DB 01010000B
      DB 01010000B
      DB 01010000B
      DB 01010000B
      DB 01010000B
      DB 01010000B
; 187 box drawings double down and left
c187: DB 00000000B
      DB 00000000B
      DB 11110000B
      DB 00010000B
      DB 11010000B
      DB 01010000B
      DB 01010000B
; 188 box drawings double up and left
c188: DB 01010000B
      DB 01010000B
      DB 11010000B
      DB 00010000B
      DB 11110000B
      DB 00000000B
      DB 00000000B
; 189 box drawings up double and left single
c189: DB 01010000B
      DB 01010000B
      DB 01010000B
      DB 11110000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
; 190 box drawings up single and left double
c190: DB 00100000B
      DB 00100000B
      DB 11100000B
      DB 00100000B
      DB 11100000B
      DB 00000000B
      DB 00000000B
; 191 box drawings light down and left
c191: DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 11100000B
      DB 00100000B
      DB 00100000B
      DB 00100000B
; 192 box drawings light up and right
c192: DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 00111100B
      DB 00000000B
      DB 00000000B
      DB 00000000B
; 193 box drawings light up and horizontal
c193: DB 00100000B
      DB 00100000B
      DB 00100000B
      DB 11111100B
      DB 00000000B
      DB 00000000B
      DB 00000000B
; 194 latin capital letter a with circumflex
c194: DB 00100000B
      DB 01010000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10001000B
      DB 10001000B
; 195 latin capital letter a with tilde
c195: DB 00101000B
      DB 01010000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10001000B
      DB 10001000B
; 196 latin capital letter a with diaeresis
c196: DB 01010000B
      DB 00000000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10001000B
      DB 10001000B
; 197 latin capital letter a with ring above
c197: DB 00100000B
      DB 01010000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10001000B
; 198 latin capital letter ae
c198: DB 01111000B
      DB 10100000B
      DB 10100000B
      DB 10111000B
      DB 11100000B
      DB 10100000B
      DB 10111000B
; 199 latin capital letter c with cedilla
c199: DB 01110000B
      DB 10001000B
      DB 10000000B
      DB 10001000B
      DB 01110000B
      DB 00100000B
      DB 01100000B
; 200 latin capital letter e with grave
c200: DB 01000000B
      DB 00100000B
      DB 11111000B
      DB 10000000B
      DB 11110000B
      DB 10000000B
      DB 11111000B
; 201 latin capital letter e with acute
c201: DB 00010000B
      DB 00100000B
      DB 11111000B
      DB 10000000B
      DB 11110000B
      DB 10000000B
      DB 11111000B
; 202 latin capital letter e with circumflex
c202: DB 00100000B
      DB 01010000B
      DB 11111000B
      DB 10000000B
      DB 11110000B
      DB 10000000B
      DB 11111000B
; 203 latin capital letter e with diaeresis
c203: DB 01010000B
      DB 00000000B
      DB 11111000B
      DB 10000000B
      DB 11110000B
      DB 10000000B
      DB 11111000B
; 204 latin capital letter i with grave
c204: DB 10000000B
      DB 01000000B
      DB 11100000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 205 latin capital letter i with acute
c205: DB 00100000B
      DB 01000000B
      DB 11100000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 206 latin capital letter i with circumflex
c206: DB 01000000B
      DB 10100000B
      DB 11100000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 207 latin capital letter i with diaeresis
c207: DB 10100000B
      DB 00000000B
      DB 11100000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 208 latin capital letter eth
c208: DB 11100000B
      DB 10010000B
      DB 10001000B
      DB 11101000B
      DB 10001000B
      DB 10010000B
      DB 11100000B
; 209 latin capital letter n with tilde
c209: DB 00101000B
      DB 01010000B
      DB 10001000B
      DB 11001000B
      DB 10101000B
      DB 10011000B
      DB 10001000B
; 210 latin capital letter o with grave
c210: DB 01000000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 211 latin capital letter o with acute
c211: DB 00010000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 212 latin capital letter o with circumflex
c212: DB 00100000B
      DB 01010000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 213 latin capital letter o with tilde
c213: DB 00101000B
      DB 01010000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 214 latin capital letter o with diaeresis
c214: DB 01010000B
      DB 00000000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 215 multiplication sign
c215: DB 00000000B
      DB 10001000B
      DB 01010000B
      DB 00100000B
      DB 01010000B
      DB 10001000B
      DB 00000000B
; 216 latin capital letter o with stroke
c216: DB 01111000B
      DB 10011000B
      DB 10101000B
      DB 10101000B
      DB 10101000B
      DB 11001000B
      DB 11110000B
; 217 latin capital letter u with grave
c217: DB 01000000B
      DB 00100000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 218 latin capital letter u with acute
c218: DB 00010000B
      DB 00100000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 219 latin capital letter u with circumflex
c219: DB 00100000B
      DB 01010000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 220 latin capital letter u with diaeresis
c220: DB 01010000B
      DB 00000000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 221 latin capital letter y with acute
c221: DB 00010000B
      DB 00100000B
      DB 10001000B
      DB 10001000B
      DB 01010000B
      DB 00100000B
      DB 00100000B
; 222 latin capital letter thorn
c222: DB 10000000B
      DB 11110000B
      DB 10001000B
      DB 10001000B
      DB 11110000B
      DB 10000000B
      DB 10000000B
; 223 latin small letter sharp s
c223: DB 01100000B
      DB 10010000B
      DB 10010000B
      DB 10100000B
      DB 10010000B
      DB 10001000B
      DB 10110000B
; 224 latin small letter a with grave
c224: DB 01000000B
      DB 00100000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 225 latin small letter a with acute
c225: DB 00010000B
      DB 00100000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 226 latin small letter a with circumflex
c226: DB 00100000B
      DB 01010000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 227 latin small letter a with tilde
c227: DB 00101000B
      DB 01010000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 228 latin small letter a with diaeresis
c228: DB 01010000B
      DB 00000000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 229 latin small letter a with ring above
c229: DB 00100000B
      DB 01010000B
      DB 01110000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01111000B
; 230 latin small letter ae
c230: DB 00000000B
      DB 00000000B
      DB 11010000B
      DB 00101000B
      DB 01111000B
      DB 10100000B
      DB 01111000B
; 231 latin small letter c with cedilla
c231: DB 00000000B
      DB 01110000B
      DB 10000000B
      DB 10000000B
      DB 10001000B
      DB 01110000B
      DB 01100000B
; 232 latin small letter e with grave
c232: DB 01000000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10000000B
      DB 01110000B
; 233 latin small letter e with acute
c233: DB 00010000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10000000B
      DB 01110000B
; 234 latin small letter e with circumflex
c234: DB 00100000B
      DB 01010000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10000000B
      DB 01110000B
; 235 latin small letter e with diaeresis
c235: DB 01010000B
      DB 00000000B
      DB 01110000B
      DB 10001000B
      DB 11111000B
      DB 10000000B
      DB 01110000B
; 236 latin small letter i with grave
c236: DB 10000000B
      DB 01000000B
      DB 11000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 237 latin small letter i with acute
c237: DB 00100000B
      DB 01000000B
      DB 11000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 238 latin small letter i with circumflex
c238: DB 01000000B
      DB 10100000B
      DB 11000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 239 latin small letter i with diaeresis
c239: DB 10100000B
      DB 00000000B
      DB 11000000B
      DB 01000000B
      DB 01000000B
      DB 01000000B
      DB 11100000B
; 240 latin small letter eth
c240: DB 01010000B
      DB 00100000B
      DB 01010000B
      DB 00001000B
      DB 01111000B
      DB 10001000B
      DB 01110000B
; 241 latin small letter n with tilde
c241: DB 00101000B
      DB 01010000B
      DB 10110000B
      DB 11001000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
; 242 latin small letter o with grave
c242: DB 01000000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 243 latin small letter o with acute
c243: DB 00010000B
      DB 00100000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 244 latin small letter o with circumflex
c244: DB 00100000B
      DB 01010000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 245 latin small letter o with tilde
c245: DB 00101000B
      DB 01010000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 246 latin small letter o with diaeresis
c246: DB 01010000B
      DB 00000000B
      DB 01110000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 01110000B
; 247 division sign
c247: DB 00000000B
      DB 00100000B
      DB 00000000B
      DB 11111000B
      DB 00000000B
      DB 00100000B
      DB 00000000B
; 248 latin small letter o with stroke
c248: DB 00000000B
      DB 00000000B
      DB 01111000B
      DB 10011000B
      DB 10101000B
      DB 11001000B
      DB 11110000B
; 249 latin small letter u with grave
c249: DB 01000000B
      DB 00100000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10011000B
      DB 01101000B
; 250 latin small letter u with acute
c250: DB 00010000B
      DB 00100000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10011000B
      DB 01101000B
; 251 latin small letter u with circumflex
c251: DB 00100000B
      DB 01010000B
      DB 10001000B
      DB 10001000B
      DB 10001000B
      DB 10011000B
      DB 01101000B
; 252 reserved, blank
c252: DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
; 253 reserved, blank
c253: DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
; 254 reserved, blank
c254: DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
      DB 00000000B
; 255 latin small letter y with diaeresis
c255: DB 01010000B
      DB 00000000B
      DB 10001000B
      DB 10001000B
      DB 01111000B
      DB 00001000B
      DB 01110000B
