% Fixed tubesheet, ASME VIII-2 4.18: gasket diameters Gs, Gc, G1, the tube
% bundle (Nt, dt, tt, p, L, rho), the flange bolt load W*, the expansion
% joint (KJ, DJ) and the design, minimum and load-case pressures.


 GASKETS  Gs {               Gc {               {
          G1 {
 TUBES    Nt {         bolt load W* {
   groove hg {              h'g {
   dt {              tt {               p {
   length {              projection {              given {
   L {               between faces {              expanded {
   rho {        span factor k {        span l {
   ro {              k l {               as {
   ac {
 EXPANSION JOINT  KJ {                    DJ {
 PRESSURES  design Ps {                 Pt {
            minimum Ps {                Pt {
            load case Ps {              Pt {
