% ASME VIII-1 UHX-14 floating-head tubesheet: data of the tubesheet, tubes,
% shell and channel (materials, temperatures, elastic moduli E, allowable
% stresses S, dimensions: the plate's outside diameter and the diameter A
% the analysis takes by UHX-10). Values from the tubesheet's UHX record.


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
 Tubesheet outside diameter {           UHX-10 diameter used, A ... {
 Elastic moduli: tubesheet E {            shell Es {
                 channel Ec {             tubes Et {
 Allowable stress of the tubesheet, S .... {
 Tube modulus at tubesheet T, Et,T ...... {
 Tube yield Sy,t, tube allowable St ...... {            {
 Tube expansion depth ratio, rho ......... {
 Tube allowable at tubesheet T, St,T .... {
 Expanded length ltx {      h'g {            h {
 Tube data ....... {            ratio {        length {
 Lane width, UL {        pitch p {          hg {          dt {
 Channel groove ct {          further length {
