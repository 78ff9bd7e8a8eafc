% Fixed tubesheet, VIII-2 4.18.8.4 step 8: FQ(x) = [Qv(x) + Q3 Qw(x)]/2,
% its largest |FQ| for 0 <= x <= Xa, tau = (1/(4 mu))(D/h) FQ Pe against
% 0.8 S.


 FQ(x) = [Qv(x) + Q3 Qw(x)]/2, largest |FQ(x)| at x = {
    FQ({      ) = [Qv(x) + {          *Qw({      )]/2 = {
    FQ = |{          | = {
 tau = (1/(4 mu))(D/h) FQ Pe, FQ as above
   = (1/(4*{          ))*({           /{           )*FQ*{
   = {
 {
 |tau| = {                     <= 0.8 S = {
