% ASME VIII-2 4.18 floating-head tubesheet: data of the tubesheet, tubes,
% shell and channel (materials, temperatures, elastic moduli E, allowable
% stresses S, dimensions: the plate's outside diameter and the diameter A
% the analysis takes by UHX-10), the design rule and the controlling load
% case.


 {                        {                        {               Case {
 VIII-2 4.18 TUBESHEET DATA (floating-head exchanger)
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
