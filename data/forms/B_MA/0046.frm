% ASME VIII-1 UHX-14 floating-head tubesheet: data of the tubesheet, tubes,
% shell and channel (materials, temperatures, elastic moduli E, allowable
% stresses S, dimensions). Values from the tubesheet's UHX record.


 {                        {                     Controlling load case {
 UHX-14 TUBESHEET DATA
 Tubesheet material .. {
 Tube material ....... {
 Shell material ...... {
 Channel material .... {
 Other material ...... {
 Design temperatures: tubesheet {           tubes {
                      shell {               channel {
 Effective temperatures: T's {        T'c {          T' {
 Tubesheet outside diameter, A ........... {
 Elastic moduli: tubesheet E {            shell Es {
                 channel Ec {             tubes Et {
 Allowable stress of the tubesheet, S .... {
 Tube elastic modulus, Et ................ {
 Shell / tube allowable, Ss, St .......... {            {
 Tube expansion depth ratio, rho ......... {
 Yield strength, Sy ...................... {
 Tubesheet thickness terms: {            h'g {            h {
 Tube data ....... {            ratio {        length {
 Lane width, UL {        pitch p {          hg {          dt {
 Channel groove ct {          further length {
